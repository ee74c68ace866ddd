/*
 * The form page works on its own copy of the report fonts: OnLoad fills the copy, the buttons and
 * the font dialog change it, and OnStore alone writes it back. FontDialog takes references to the
 * typeface, size and colour of one slot in that copy, previews the state of its widgets in a
 * sample, and writes through the references when it is stored. Sizes travel in tenths of a point
 * and become whole points only for display. After each change ShowSamples redraws the samples from
 * the copy, so the copy has to be complete before it runs.
 */
#include "kvl/reports/font_selection.h"

#include "kvl/reports/fonts.h"

#include <QFontDatabase>

namespace {

// In whole points, as is largest below; the size list turns both into tenths.
constexpr int SmallestSize = 8;

// The order here is the order of the rows on the page, and samples is filled and read in the same
// order.
constexpr struct {
    const char* caption;
    FontSlot slot;
    int largest;
} Choices[] = {
    {"&Title...", FontSlot::Title, 20},
    {"&Subtitle...", FontSlot::Subtitle, 20},
    {"&Col Header...", FontSlot::ColumnHeading, 16},
    {"Data &Label...", FontSlot::DataLabel, 14},
    {"&Data...", FontSlot::Data, 14},
    {"&Mail Label...", FontSlot::MailLabel, 12},
};

// The background must be filled for the white of ShowSample to appear. The ignored width keeps a
// long typeface name from widening the form.
Label SampleLabel()
{
    Label sample;
    sample->setAutoFillBackground(true);
    sample->setIndent(8);
    sample->setFrameShape(QFrame::StyledPanel);
    sample->setMinimumSize(340, 42);
    sample->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return sample;
}

// The size argument decides, not stored.height, so a size can be shown before it has been put into
// the font. It is in tenths: 120 reads as 12pt, and 125 does too, as the division drops the rest.
// Qt accepts only pixel sizes above 0, hence the lower bound of 1.
void ShowSample(const Label& sample, const StoredFont& stored, int size, std::uint32_t color)
{
    QFont font = FontOf(stored);
    font.setPixelSize(std::max(-StoredFont::HeightOf(size), 1));
    QPalette palette = sample->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, ColorOf(color));
    sample->setFont(font);
    sample->setPalette(palette);
    sample.Set(Format("%s (%dpt%s)", stored.face, size / 10, stored.weight == StoredFont::Bold ? " Bold" : ""));
}

// The desktop's font dialog has neither a colour nor limits to the size.
class FontDialog : public FormDialog {
public:
    FontDialog(StoredFont& font, std::int32_t& size, std::uint32_t& color, int largest)
        : FormDialog("Font"), font(font), size(size), color(color)
    {
        NeverAskToSave();
        // Arial and the present typeface are offered even when the loop below would pass them
        // over, so the present choice can still be selected. Families with names longer than the
        // stored field can hold are left out.
        QStringList faces{"Arial", font.face};
        for (const QString& family : QFontDatabase::families()) {
            if (QFontDatabase::isSmoothlyScalable(family) && family.size() <= font.face.Limit && FitsCodePage(family))
                faces << family;
        }
        faces.removeAll("");
        faces.removeDuplicates();
        face.SetEntries(Entries(faces).Sorted());
        Entries sizes;
        // The entry's text is in points and its value in tenths: a largest of 14 gives 8 to 14
        // with the values 80 to 140.
        for (int each = SmallestSize; each <= largest; ++each)
            sizes.push_back({QString::number(each), each * 10});
        points.SetEntries(sizes);
        // Red is in the lowest byte, as ColorOf reads it: 0x0000FF is red and 0xFF0000 blue.
        Entries colors{{"Black", 0x000000},  {"Maroon", 0x000080},  {"Green", 0x008000}, {"Olive", 0x008080},
                       {"Navy", 0x800000},   {"Purple", 0x800080},  {"Teal", 0x808000},  {"Gray", 0x808080},
                       {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},     {"Lime", 0x00FF00},  {"Yellow", 0x00FFFF},
                       {"Blue", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},  {"White", 0xFFFFFF}};
        // A stored colour outside the list gets an entry of its own, so that opening and storing
        // the dialog does not replace it.
        if (std::ranges::count(colors, int(color), &Entry::data) == 0)
            colors.push_back({"Custom", int(color)});
        ink.SetEntries(colors);
        for (int index = 0; const Entry& entry : colors) {
            QPixmap patch(14, 14);
            patch.fill(ColorOf(entry.data));
            ink->setItemIcon(index++, patch);
        }
        const auto preview = [this] { ShowSample(sample, Chosen(), points.Value(), ink.Value()); };
        SetContent(Stack{face.OnChange(preview), Row{points.OnChange(preview), ink.OnChange(preview), Stretch()},
                         Group("Effects", Row{bold.OnChange(preview), italic.OnChange(preview),
                                              underline.OnChange(preview), strikeOut.OnChange(preview)}),
                         Group("Sample", Wide(sample))});
    }

private:
    // Starts from a copy of the stored font, so that whatever the dialog has no widget for is
    // kept. The weight becomes exactly Normal or Bold.
    StoredFont Chosen() const
    {
        StoredFont chosen = font;
        chosen.face = face.CurrentText();
        chosen.height = StoredFont::HeightOf(points.Value());
        chosen.weight = bold.Value() ? StoredFont::Bold : StoredFont::Normal;
        chosen.italic = italic.Value();
        chosen.underline = underline.Value();
        chosen.strikeOut = strikeOut.Value();
        return chosen;
    }

    void OnLoad() override
    {
        face.SetText(font.face);
        // The list has whole points only, so a stored 125 is selected as 120, and storing the
        // dialog then writes 120.
        points.Set(size / 10 * 10, true);
        ink.Set(int(color));
        bold.Set(font.weight >= StoredFont::Bold);
        italic.Set(font.italic);
        underline.Set(font.underline);
        strikeOut.Set(font.strikeOut);
        ShowSample(sample, font, points.Value(), color);
    }

    void OnStore() override
    {
        font = Chosen();
        size = points.Value();
        color = ink.Value();
    }

    // These refer to the caller's values, which must outlive the dialog.
    StoredFont& font;
    std::int32_t& size;
    std::uint32_t& color;
    Combo face{"&Font:"};
    Combo points{"&Size:"};
    Combo ink{"&Color:"};
    Check bold{"&Bold"};
    Check italic{"&Italic"};
    Check underline{"&Underline"};
    Check strikeOut{"Stri&keout"};
    Label sample = SampleLabel();
};

} // namespace

CFontSelection::CFontSelection(StoredFonts& fonts, std::int32_t& printInColor)
    : FormPage("Report Fonts"), fonts(fonts), printInColor(printInColor)
{
    std::vector<Item> rows;
    for (const auto& choice : Choices) {
        // The reference to choice stays good after the loop, because it refers to an element of
        // the static table and not to a local copy.
        Button button(choice.caption, [this, &choice] { ChooseFont(choice.slot, choice.largest); });
        button->setMinimumWidth(120);
        rows.push_back(Row{button, Wide(samples.emplace_back(SampleLabel()))});
    }
    // Replaces the copy only; the stored fonts and the colour setting wait for OnStore, which
    // learns of the restore from the flag.
    const Button restore("Restore De&faults", [this] {
        edited = StoredFonts::Standard();
        restored = true;
        ShowSamples();
        SetChanged();
    });
    SetContent(Stack{Stack(rows), Stretch(), Row{Stretch(), restore}});
}

void CFontSelection::OnLoad()
{
    // Mend works on the copy, so opening the page leaves the stored fonts as they were.
    edited = fonts;
    edited.Mend();
    restored = false;
    ShowSamples();
}

void CFontSelection::OnStore()
{
    // Two slots have no button and follow one that has: paragraphs take the data font, upper
    // headings the column heading font. Font, colour and size are copied together, since the size
    // is held apart from the font.
    for (const auto& [hidden, shown] : {std::pair{int(FontSlot::Paragraph), int(FontSlot::Data)},
                                        {int(FontSlot::UpperHeading), int(FontSlot::ColumnHeading)}}) {
        edited.font[hidden] = edited.font[shown];
        edited.color[hidden] = edited.color[shown];
        edited.size[hidden] = edited.size[shown];
    }
    // Has to come after the loop, which would otherwise bring the column heading's underline back.
    edited.font[int(FontSlot::UpperHeading)].underline = false;
    fonts = edited;
    // Fonts chosen after a restore do not clear the flag, so colour is still turned on. Without a
    // restore the setting is left alone.
    if (restored)
        printInColor = 1;
}

void CFontSelection::ChooseFont(FontSlot slot, int largest)
{
    const int index = int(slot);
    if (FontDialog(edited.font[index], edited.size[index], edited.color[index], largest).DoModal() != QDialog::Accepted)
        return;
    // Comes before ShowSamples, since it may change the other data font's size as well, and both
    // samples must show the result.
    if (slot == FontSlot::Data || slot == FontSlot::DataLabel)
        MatchDataSizes(slot);
    ShowSamples();
    SetChanged();
}

// The font chosen last wins, and the other follows it. With both at 100, choosing 120 for Data
// tells the user and sets Data Label to 120; equal sizes pass without a message. Expects one of
// these two slots, as any other would be taken for Data Label. Both have the same largest size in
// Choices, so the copied size stays within the other's limits.
void CFontSelection::MatchDataSizes(FontSlot chosen)
{
    const int from = int(chosen);
    const int to = int(chosen == FontSlot::Data ? FontSlot::DataLabel : FontSlot::Data);
    if (edited.size[to] == edited.size[from])
        return;
    Message(Format("To prevent alignment and spacing problems on reports, the Data and Data Label fonts must have the "
                   "same point size. The %s point size has been changed to match this new setting.",
                   chosen == FontSlot::Data ? "Data Label" : "Data"),
            "Font Size");
    edited.size[to] = edited.size[from];
    // The height goes with the size, as the font holds its own measure of it.
    edited.font[to].height = edited.font[from].height;
}

void CFontSelection::ShowSamples()
{
    for (int row = 0; const auto& choice : Choices) {
        // The slot indexes the stored arrays, while row counts the samples; the two numberings are
        // separate.
        const int slot = int(choice.slot);
        ShowSample(samples[row++], edited.font[slot], edited.size[slot], edited.color[slot]);
    }
}
