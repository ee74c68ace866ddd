#pragma once

#include <QByteArray>
#include <QStringList>

// The lines of an exchange file, which has no quotes and no escapes: a value loses the delimiter, CR and LF, which
// become blanks or are dropped. Lines end with CR LF. The whole file is written at once, in place of the old one.
class LineWriter {
public:
    enum class Unsafe { Blank, Drop };

    LineWriter(QChar delimiter, Unsafe unsafe, int longestValue = 999);

    void Field(const QString& value);
    template <class Values = QStringList>
    void Fields(const Values& values)
    {
        for (const QString& value : values)
            Field(value);
    }
    // The fields joined by the delimiter; with trailing, each of them is followed by it.
    void EndLine(bool trailing = false);
    // A line as it is, such as a section's title.
    void PlainLine(const QString& text);

    // In the code page of the files.
    QByteArray Bytes() const { return bytes; }
    enum class Saved { Done, NotCreated, Failed };
    // In place of the file of that name, only when it is complete. Tells the user when it cannot be.
    Saved Save(const QString& path) const { return SaveBytes(path, bytes); }
    static Saved SaveBytes(const QString& path, const QByteArray& bytes,
                           const QString& createFailure = "Unable to create export file.",
                           const QString& writeFailure = "Unable to write export file");

private:
    QString Clean(const QString& value) const;

    QChar delimiter;
    Unsafe unsafe;
    int longestValue;
    int fields = 0; // of the line being written, which is in the bytes already
    QByteArray bytes;
};
