/*
 * Sets up the pack that the delimited tests share and gives them short ways to open a dialog, add
 * fields and read back an exported file.
 */
#include "tests/exchange/delimited_pack.h"

DelimitedPack::DelimitedPack()
{
    UnitInfo.unitNumber = "57";
    UnitInfo.includeAreaCode = 1;
    tom = AddScout("Smith, Jr", "Tom", {.fill = [] {
                       ScoutData.birthDate = "20180105";
                       ParentData.homePhone = PHONE_NUMBER{PhoneType::Home, "703", "555-1234", ""};
                   }});
}

QStringList DelimitedPack::Lines(const QString& name) const
{
    const QByteArray content = FileContent(name);
    EXPECT_TRUE(content.isEmpty() || content.endsWith("\r\n")) << name.toStdString();
    EXPECT_EQ(content.count("\n"), content.count("\r\n")) << name.toStdString();
    QStringList lines = QString::fromLatin1(content).split("\r\n");
    // As the content ends in CR LF, split leaves an empty string last, which is no line. An empty
    // file splits into that one string and so gives no lines.
    lines.removeLast();
    return lines;
}

Leader& DelimitedPack::OpenFile(const QString& submenu, const QString& command)
{
    if (!Running())
        Launch();
    return leader.Menu("File", submenu, command);
}

void DelimitedPack::AddFields(const QStringList& fields)
{
    for (const QString& field : fields)
        leader.Choose("Available Fields", field).Press("Add >>");
}
