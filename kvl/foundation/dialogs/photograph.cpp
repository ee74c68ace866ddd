/*
 * Lets the user type or browse to an image path, previews the picture and refuses one that could
 * not be stored later. Typing sets checkDue, and leaving the field, browsing or pressing OK leads
 * to LoadPicture, which spends that flag and remembers a refusal in refused. The rule on the path
 * field runs CanBeStored for an edited path. ChoosePhotograph reports a change only for an
 * accepted dialog with an edit.
 */
#include "kvl/foundation/dialogs/photograph.h"

#include "kvl/foundation/dialogs/locations.h"
#include "kvl/foundation/files/photos.h"
#include "kvl/foundation/files/pictures.h"
#include "kvl/foundation/widgets/form.h"
#include "kvl/foundation/widgets/path_field.h"
#include "kvl/foundation/widgets/picture_box.h"

namespace {

// Compared with the area, not with each side: 1200 x 300 passes, 800 x 600 brings the advice.
constexpr qint64 LargePicture = 600 * 600;

class CPhotograph : public FormDialog {
public:
    CPhotograph(const QString& caption, QString& stored) : FormDialog(caption, "02.13"), path("Image Path:", stored)
    {
        path.MinChars(40).OnChange([this] { edited = checkDue = true; });
        path.OnLeave([this] {
            if (checkDue)
                LoadPicture();
        });
        // An untouched path is not checked, so a record whose picture file has gone missing can
        // still be closed with OK.
        path.Rule([this] { return !edited || CanBeStored(); });
        SetContent(Stack{
            Label("To attach a photo to this record, simply browse to and select the image file (JPG, GIF, BMP). "
                  "This image will be automatically copied into your data files.")
                .Wrap(),
            Gap(4),
            Row{path, BrowseButton([this] { Browse(); })},
            Gap(4),
            Row{Stretch(), frame, Stretch()},
            Gap(4),
            Label("NOTE: While you do not need to format your images to a specific size, we do recommend resizing "
                  "your images at no greater than 600 x 600 pixels. We also recommend using the JPG file format "
                  "since it usually requires less storage space.")
                .Wrap(),
        });
    }

    bool edited = false;

private:
    // Nothing is due yet, so the picture already stored is shown without the storing test or the
    // advice on size.
    void OnShown() override { LoadPicture(); }

    void Browse()
    {
        QString chosen;
        if (!SelectFile(chosen, "Images (*.bmp *.gif *.jpg);;Bitmaps (*.bmp);;GIF Files (*.gif);;JPEG Files (*.jpg)"))
            return;
        path.Set(chosen);
        path.MarkChanged();
        edited = checkDue = true;
        LoadPicture();
    }

    bool LoadPicture()
    {
        // A newly chosen picture shows only once it can be stored, so that one cut short is neither shown filled in
        // nor weighed for its size. One refused is refused again, unseen, at OK.
        const bool check = std::exchange(checkDue, false) || refused;
        // Only tests whether the file can be read; the preview is loaded separately below.
        QImage unseen;
        refused =
            check && !path.IsEmpty() && !(LoadPictureFile(path.Value(), unseen, true) && IsStorablePhoto(path.Value()));
        if (refused) {
            frame->Load({});
            return false;
        }
        const bool loaded = frame->Load(path.Value(), true);
        // The product is taken in 64 bits, since the sides of a huge image can overflow an int:
        // 50000 x 50000 is 2.5 billion. As check is false on the next call, OK does not repeat the
        // advice.
        if (check && qint64(frame->Picture().width()) * frame->Picture().height() > LargePicture) {
            Message("You have selected a large image, which may cause certain displays and reports to be slow. "
                    "We recommend that you use images no larger than 600 x 600 pixels.");
        }
        return loaded;
    }

    // A picture that SavePhoto would pass over in silence must not take the place of the old one.
    bool CanBeStored()
    {
        if (!LoadPicture())
            return false;
        const bool known = path.IsEmpty() || PhotoFormatOf(path.Value()) != NoPhoto;
        if (!known)
            Message("The name of the image file must end in .jpg, .gif or .bmp.");
        // LoadPicture skips this test when no check is due, and the file may have changed since
        // the last one.
        return known && (path.IsEmpty() || IsStorablePhoto(path.Value()));
    }

    Text path;
    PictureBox* frame = new PictureBox({240, 240}, ShippedIcon("no_photo"));
    bool checkDue = false;
    bool refused = false;
};

} // namespace

bool ChoosePhotograph(const QString& caption, QString& path)
{
    CPhotograph dialog(caption, path);
    return dialog.DoModal() == QDialog::Accepted && dialog.edited;
}
