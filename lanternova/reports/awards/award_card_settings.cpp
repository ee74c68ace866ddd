/*
 * Edits the settings of the award cards: margins, gutter, spacing, and for each card type a check
 * box with a picture beside it. Ticking a type that has no picture leads from OnSwitch to
 * ChoosePicture, which has StorePicture write the file and then loads the preview; if that fails
 * the tick is taken away again. A chosen picture replaces the file on disk at once, not when the
 * dialog is stored. Check boxes, previews, captions and switches all share one index, the card
 * type.
 */
#include "kvl/foundation/dialogs/locations.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/pictures.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/widgets/form.h"
#include "kvl/foundation/widgets/picture_box.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/safe_file.h"
#include "kvl/reports/label_fields.h"
#include "lanternova/data/records/award_card_options.h"
#include "lanternova/data/rules/award_card_types.h"
#include "lanternova/data/rules/notices.h"
#include "lanternova/reports/awards/award_cards.h"

#include <QKeyEvent>
#include <QSpinBox>

namespace {

// The loops cast each number below this to AwardCardType, so the captions must stand in the order
// of that type's values.
constexpr int CardTypes = 16;
// The width and height that StorePicture passes on for resampling a chosen picture.
constexpr QSize LargestPicture{675, 500};
constexpr QSize FrameSize{120, 48};

// The captions of the types' check boxes, by type.
constexpr std::array<const char*, CardTypes> TypeCaptions{"Bobcat",
                                                          "Tiger",
                                                          "Wolf",
                                                          "Bear",
                                                          "Webelos",
                                                          "Arrow of Light",
                                                          "Tiger Track Beads",
                                                          "Gold Arrow",
                                                          "Silver Arrow",
                                                          "Webelos Activity Badge",
                                                          "Compass Emblem/Point",
                                                          "Academic Award",
                                                          "Sports Award",
                                                          "Special Awards",
                                                          "Training",
                                                          "Service Stars"};

// The preview of a type's card picture; a click, or Space, chooses another.
class CardFrame : public PictureBox {
public:
    explicit CardFrame(std::function<void()> choose) : PictureBox(FrameSize), choose(std::move(choose))
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setToolTip("Click to choose the picture for these cards");
    }

private:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A release outside the frame does nothing, so a press can be called off by dragging away.
        if (rect().contains(event->position().toPoint()))
            choose();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // Qt passes a key event on to the parent only if it is ignored, so a Return taken here
        // does not also press the dialog's default button.
        if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return)
            choose();
        else
            PictureBox::keyPressEvent(event);
    }

    std::function<void()> choose;
};

class CAwardCardSettings : public FormDialog {
public:
    explicit CAwardCardSettings(QWidget* parent) : FormDialog("Award Card Settings", "10.03i")
    {
        // Calling setParent without flags would clear the window type and embed the dialog in its
        // parent; passing the present flags keeps it a window of its own.
        if (parent)
            setParent(parent, windowFlags());
        verticalSpin->setRange(0, 6);
        verticalSpin->setAccessibleName("Vertical spacing:");
        verticalSpin->setAlignment(Qt::AlignRight);
        verticalSpin->setFixedWidth(leftMargin->minimumWidth());
        // Fills boxes and frames in step, before Section reads them for the layout below. The
        // callbacks capture the type's number instead of a reference to its box, because the boxes
        // can move in memory as the vector grows.
        for (int type = 0; type < CardTypes; ++type) {
            boxes.emplace_back(TypeCaptions[type], cards.switches[type]);
            boxes.back().NotAChange().OnChange([this, type] { OnSwitch(type); });
            frames.push_back(new CardFrame([this, type] { ChoosePicture(type); }));
            frames.back()->setAccessibleName(Format("%s picture", TypeCaptions[type]));
        }
        CheckFirst(leftMargin, topMargin, gutter);
        // The three sections take types 0 to 5, 6 to 12 and 13 to 15. A new type must fall in one
        // of these ranges, or its box and frame are never laid out.
        SetContent(Stack{
            Group("Cards to Include", Row{Section("Cub Scout Ranks", 0, 6), Gap(16), Section("Other Advancement", 6, 7),
                                          Gap(16), Section("Other Awards", 13, 3)}),
            Row{Grid{{leftMargin, Item()},
                     {topMargin, Item()},
                     {gutter, Label("(horizontal spacing between cards)")},
                     {vertical, Label("(vertical spacing between cards)")}},
                Gap(24), Stack{doubleSpace, Row{restoreDefaults, Stretch()}, Stretch()}, Stretch()},
        });
    }

private:
    // A bold caption over the types' check boxes, each beside its picture.
    Item Section(const QString& caption, int first, int count)
    {
        std::vector<std::vector<Item>> rows;
        for (int type = first; type < first + count; ++type)
            rows.push_back({boxes[type], frames[type]});
        return Stack{Label(caption).Bold(), Grid(rows), Stretch()};
    }

    void OnLoad() override
    {
        // A stored spacing outside the range is brought to the nearest end: 9 is shown as 6, and
        // OnStore then writes 6.
        verticalSpin->setValue(std::clamp(cards.verticalSpacing, 0, 6));
        for (int type = 0; type < CardTypes; ++type) {
            const QString path = GetAwardCardImagePath(AwardCardType(type));
            if (FileExists(path))
                frames[type]->Load(path, true);
        }
    }

    // The spin box is a plain Qt widget with no link to the options, so OnLoad and OnStore carry
    // its value by hand. The other fields are given their option when they are made.
    void OnStore() override { cards.verticalSpacing = verticalSpin->value(); }

    // A type may only be printed with a picture, so ticking one without asks for it.
    void OnSwitch(int type)
    {
        // Nothing to do when the type was unticked or its picture is already there.
        if (!boxes[type].Value() || FileExists(GetAwardCardImagePath(AwardCardType(type))))
            return;
        // Declining the notice takes the tick away. If that counts as another change, OnSwitch
        // returns at once because the box is then empty.
        if (ShowFYINotice(Notice::AwardCardImages, true))
            ChoosePicture(type);
        else
            boxes[type].Set(false);
    }

    void ChoosePicture(int type)
    {
        const Check& box = boxes[type];
        // The picture of an unticked type cannot be changed: a click on its frame ends here.
        if (!box.Value())
            return;
        const QString target = MatchCase(GetAwardCardImagePath(AwardCardType(type)));
        // Taken before anything is stored, because it decides the tick if no new picture arrives:
        // a type that had a picture stays ticked, one that had none is unticked.
        const bool existed = FileExists(target);
        // Put back after a cancelled or failed choice; after a successful one WorkingDir is left
        // as it is.
        const QString folder = WorkingDir;
        QString chosen;
        if (SelectFile(chosen, "Images (*.bmp *.gif *.jpg);;Bitmaps (*.bmp);;GIF Files (*.gif);;JPEG Files (*.jpg)") &&
            StorePicture(chosen, target)) {
            frames[type]->Load(target, true);
            return;
        }
        // A picture that could not be stored leaves the old one, and its switch, as they were.
        WorkingDir = folder;
        box.Set(existed);
    }

    // The new picture takes the old one's place only once it has been written and read back.
    static bool StorePicture(const QString& chosen, const QString& target)
    {
        // Swaps the last four characters, taken to be the extension, so "wolf.bmp" gives
        // "wolf.new.bmp". The file lies in the target's own folder, so taking its place is a
        // rename within one folder.
        const QString beside = target.chopped(4) + ".new.bmp";
        QImage check;
        // The file is read back only if it was written. The loaded image is not used further; it
        // only shows that the file can be read.
        const bool stored = ResampleImage(chosen, beside, LargestPicture.width(), LargestPicture.height()) &&
                            LoadPictureFile(beside, check, true);
        if (stored && RenameOver(beside, target))
            return true;
        // Covers a failed rename only; a failed resampling or reading back goes on to the removal
        // without this message.
        if (stored)
            Message("Unable to copy image file.");
        // Clears away whatever was written; if there is no such file, the call merely returns
        // false.
        QFile::remove(beside);
        return false;
    }

    // Resets the spacing fields and the double spacing only; the ticks and pictures of the types
    // stay as they are.
    void RestoreDefaults() const
    {
        leftMargin.Set(60);
        topMargin.Set(60);
        gutter.Set(22);
        verticalSpin->setValue(2);
        doubleSpace.Set(true);
    }

    // Must stay ahead of the fields below: members are initialized in the order of declaration,
    // and their initializers use cards. For the same reason verticalSpin comes before vertical.
    AwardCardOptions cards = CardOptions();
    Number leftMargin = LengthField("Left Margin:", "Left Margin", InchesFormat(400), cards.leftMargin);
    Number topMargin = LengthField("Top Margin:", "Top Margin", InchesFormat(200), cards.topMargin);
    Number gutter = LengthField("Gutter spacing:", "Gutter Spacing", InchesFormat(50), cards.gutter);
    QSpinBox* verticalSpin = new QSpinBox;
    Custom vertical{"Vertical spacing:", verticalSpin};
    Check doubleSpace{"Double space signature block", cards.doubleSpace};
    Button restoreDefaults{"Restore Defaults", [this] { RestoreDefaults(); }};
    std::vector<Check> boxes;
    std::vector<CardFrame*> frames;
};

} // namespace

void RunAwardCardSettings(QWidget* parent)
{
    CAwardCardSettings(parent).DoModal();
}
