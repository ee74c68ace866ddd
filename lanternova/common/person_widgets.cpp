/*
 * Builds the rows of controls that edit phones, addresses, e-mail, vehicles, special needs and
 * photos. The controls are bound to the caller's record by reference, so the record must outlive
 * the form. What concerns a whole row, such as checking a phone number or moving up an e-mail
 * address, hangs on an extra Field that AddJointSteps appends to it. PhotoChange stands apart from
 * the controls and works in two stages, around the writing of the record.
 */
#include "lanternova/common/person_widgets.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/dialogs/photograph.h"
#include "kvl/foundation/dialogs/prompts.h"
#include "kvl/foundation/files/photos.h"
#include "kvl/foundation/files/pictures.h"
#include "kvl/foundation/files/shell_open.h"
#include "kvl/foundation/text/unit_formats.h"
#include "kvl/foundation/widgets/pick_lists.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/notices.h"
#include "lanternova/data/rules/protected_fields.h"

#include <QFile>

namespace {

constexpr int AreaCodeChars = 5;
constexpr int NumberChars = 12;
constexpr int ExtensionChars = 5;
constexpr int ExtensionLimit = 5;
constexpr int EmailLimit = 58;

// Steps that concern several controls together. They run after those of the item's own controls.
Field& AddJointSteps(Item& item, QWidget* control)
{
    // The reference stays good when more fields are added, because the vector holds shared
    // pointers and the Field itself does not move.
    return *item.fields.emplace_back(std::make_shared<Field>(QString(), control));
}

// A check that puts the focus on the part at fault itself.
void AddJointCheck(Field& joint, std::function<bool()> bad)
{
    joint.checks.push_back([&joint, bad] {
        if (!bad())
            return true;
        // The joint field starts with the control given to AddJointSteps; after a failure it
        // stands for the part that has the focus. Without a focus widget it keeps the one it had.
        if (QWidget* atFault = joint.control->window()->focusWidget())
            joint.control = atFault;
        return false;
    });
}

// An empty country is the unit's, until there is an address.
TextBinding CountryOf(ADDRESS& address)
{
    // The unit's country is only shown here, and the record changes when the setter runs. An
    // address that has lines but no country shows an empty one, so a gap in existing data is not
    // covered up.
    const auto get = [&address]() -> QString {
        return address.country.IsEmpty() && !address.HasLines() ? UnitInfo.defaultCountry : address.country;
    };
    return {get, [&address](const QString& code) { address.country = code; }};
}

} // namespace

bool HighlightsNeeded()
{
    return Preferences.highlightColor != 0;
}

std::vector<Item> Joined(std::initializer_list<std::vector<Item>> lists)
{
    std::vector<Item> rows;
    for (const auto& list : lists)
        rows.insert(rows.end(), list.begin(), list.end());
    return rows;
}

PhoneRow::PhoneRow(const QString& caption, PHONE_NUMBER& phone)
    : areaCode(caption, phone.areaCode),
      number({}, EditKind::Phone, phone.number),
      extension({}, phone.extension),
      phone(&phone)
{
    areaCode.Digits().Chars(AreaCodeChars);
    number.Unchecked().Chars(NumberChars);
    extension.Digits().Limit(ExtensionLimit).Chars(ExtensionChars);
    // The first place belongs to the type list, which does not exist yet: the constructor with a
    // default type delegates to this one and makes the list afterwards.
    TidyWhenStored({std::nullopt, areaCode, number, extension});
    Name(PlainCaption(caption).remove(':'));
}

PhoneRow::PhoneRow(const QString& name, PHONE_NUMBER& phone, int defaultType) : PhoneRow({}, phone)
{
    // The default stands in for PhoneType::None in the list only. Storing the form would write it
    // to an unused row as well, which the joint store in the conversion to Item undoes.
    const auto get = [&phone, defaultType] { return phone.type == PhoneType::None ? defaultType : int(phone.type); };
    type = Combo({}, LoadPhoneTypes(), NumberBinding(get, [&phone](int chosen) { phone.type = PhoneType(chosen); }));
    Name(name);
}

PhoneRow& PhoneRow::Name(const QString& name)
{
    if (type)
        type->Name(name + " Type");
    areaCode.Name(name + " Area Code");
    number.Name(name + " Number");
    extension.Name(name + " Ext");
    return *this;
}

PhoneRow& PhoneRow::Home()
{
    home = true;
    return *this;
}

PhoneRow::operator Item() const
{
    Item row = Row{areaCode, number, extension};
    if (type) {
        // The list takes the place of the caption, which brings in only its widget. Its fields are
        // added by hand, in front, so that the type is loaded and stored with the row.
        const Item list = *type;
        row.caption = list.widget;
        row.fields.insert(row.fields.begin(), list.fields.begin(), list.fields.end());
    }
    Field& joint = AddJointSteps(row, number.Get());
    // The parts are copies of the handles, which share the widgets, so the check does not depend
    // on this PhoneRow, often a temporary.
    AddJointCheck(joint, [parts = PhoneFields{type, areaCode, number, extension}] {
        const bool bad = BadPhoneNumber(parts);
        if (bad)
            ShowFYINotice(Notice::USPhoneFormat);
        return bad;
    });
    if (type || home) {
        // This has to follow the area code's own load, which would otherwise overwrite the offered
        // value. Rows with neither a type list nor Home get no offer.
        joint.load = [areaCode = areaCode] {
            if (areaCode.IsEmpty())
                areaCode.Set(UnitInfo.defaultAreaCode);
        };
    }
    // Home goes before the list and sets the type even when no number was entered.
    if (home)
        joint.store = [phone = phone] { phone->type = PhoneType::Home; };
    else if (type)
        joint.store = [phone = phone] {
            // By now the list has stored its type, perhaps just the default, so a row without a
            // number is put back to unused.
            if (phone->number.IsEmpty())
                phone->type = PhoneType::None;
        };
    return row;
}

Item PhoneHeadings()
{
    // These are the widths that PhoneRow gives its fields; change them together, or the headings
    // no longer stand over their columns.
    return Indented(Row{Label(USTroop ? "A/Code" : "Country").Chars(AreaCodeChars), Label("Number").Chars(NumberChars),
                        Label("Ext").Chars(ExtensionChars)});
}

AddressBlock::AddressBlock(const QString& caption, ADDRESS& address, const QString& secondCaption)
    : line1(caption, address.line1),
      line2(secondCaption, address.line2),
      city("City:", address.city),
      state("ST:", address.state),
      zip("Zip:", EditKind::Zip, address.zip),
      country(Combo("Country:", {}, CountryOf(address)).Shared("countries", LoadCountryCodes))
{
    if (secondCaption.isEmpty())
        line2.Name("Address 2");
    city.MinChars(14);
    state.Upper();
    country.Chars(4);
}

AddressBlock& AddressBlock::Needed()
{
    const bool on = HighlightsNeeded();
    line1.Highlight(on);
    city.Highlight(on);
    state.Highlight(on && USTroop);
    zip.Highlight(on);
    return *this;
}

AddressBlock& AddressBlock::Name(const QString& prefix)
{
    line1.Name(prefix + " Address");
    line2.Name(prefix + " Address 2");
    city.Name(prefix + " City");
    state.Name(prefix + " ST");
    zip.Name(prefix + " Zip");
    country.Name(prefix + " Country");
    return *this;
}

std::vector<Item> AddressBlock::Rows() const
{
    return {line1, Indented(line2), Row{city, state}, Row{zip, country}};
}

std::vector<Item> EmailRows(std::array<FixedText<60>, 2>& addresses, std::array<std::int32_t, 2>& reports,
                            bool oneReports, const QString& caption, const QString& owner)
{
    std::vector<Item> rows;
    for (int i = 0; i < 2; ++i) {
        const QString name = Format("Email %d", i + 1);
        const Text address = Text({}, addresses[i])
                                 .Limit(EmailLimit)
                                 .MinChars(24)
                                 .EmailAddresses()
                                 .Name(owner.isEmpty() ? name : owner + ' ' + name);
        const Check report = Check("Email reports", reports[i])
                                 .Tip("Use this address when sending individual member reports from within Lanternova");
        // One letter takes the keyboard to one button.
        const Button write(i == 0 ? caption : QString(caption).remove('&'), [address] { OpenMailTo(address.Value()); });
        // Tab goes from field to field; the button has its mnemonic and the mouse.
        write->setFocusPolicy(Qt::NoFocus);
        write->setAutoDefault(false);
        Item& row = rows.emplace_back(Row{address, report});
        row.caption = write.Get();
        // As the caption, the button brings only its widget, so its field is added to the row
        // separately.
        row.fields.push_back(Item(write).fields.front());
        AddJointSteps(row, address.Get());
    }
    // The step sits on the last row because it needs both addresses and both ticks in the record
    // already. Ticks without an address go first, so an empty address never gets reports. With
    // only the second address filled and ticked, the ticks 0, 1 become 1, 0 along with the swap.
    rows.back().fields.back()->store = [&addresses, &reports, oneReports] {
        for (int i = 0; i < 2; ++i)
            reports[i] = reports[i] && !addresses[i].IsEmpty();
        if (addresses[0].IsEmpty()) {
            std::swap(addresses[0], addresses[1]);
            std::swap(reports[0], reports[1]);
        }
        // With two addresses and no tick, the ticks become 1, 0; a tick on the second alone is
        // respected and stays 0, 1.
        if (oneReports && !addresses[0].IsEmpty() && !reports[1])
            reports[0] = 1;
    };
    return rows;
}

Item VehicleRows(std::span<VEHICLE> vehicles, const QStringList& captions, bool brief)
{
    constexpr EditFormat Belts{EditKind::Number, 0, 99};
    constexpr int InsuranceChars = 8;
    const auto heading = [](const char* text) {
        Label label(text);
        label->setAlignment(Qt::AlignBottom | Qt::AlignLeft);
        return label;
    };
    const auto amounts = [&](const char* text) { return heading(text).Chars(InsuranceChars); };
    std::vector<std::vector<Item>> rows{{Indented(heading("Year")), heading("Make"), heading("Model"),
                                         heading("# Belts"), heading("Plate:"), heading("Trailer\nHitch"),
                                         Stack{Label("Insurance (in thousands)"),
                                               Row{amounts("Per Person"), amounts("Accident"), amounts("Property")}}}};
    // i is raised before name copies it, so the first vehicle takes caption 0 and is called
    // "Vehicle 1". value gives an empty string past the end, so the captions may be fewer than the
    // vehicles.
    for (int i = 0; VEHICLE & vehicle : vehicles) {
        const QString caption = captions.value(i++);
        const auto name = [i](const char* column) { return Format("Vehicle %d %s", i, column); };
        const auto text = [&](FixedText<16>& field, const char* column, int briefLimit) {
            // A brief row holds 11 characters of make and model and 9 of the plate, in place of
            // the field's full limit.
            return Text({}, field).Limit(brief ? briefLimit : field.Limit).MinChars(10).Name(name(column));
        };
        const auto amount = [&](FixedText<5>& field, const char* column) {
            return Text({}, field).Digits().Chars(InsuranceChars).Name(name(column));
        };
        rows.push_back(
            {Text(caption, vehicle.year).Digits().Name(name("Year")), text(vehicle.make, "Make", 11),
             text(vehicle.model, "Model", 11),
             Number({}, Belts, vehicle.seatBelts).Called("# Belts").Chars(4).Name(name("Belts")),
             text(vehicle.licensePlate, "Plate", 9), Check({}, vehicle.trailerHitch).Name(name("Trailer Hitch")),
             Row{amount(vehicle.insurancePerPerson, "Per Person"), amount(vehicle.insurancePerAccident, "Accident"),
                 amount(vehicle.propertyInsurance, "Property")}});
    }
    return Grid(rows);
}

Item SpecialNeedsRow(std::int32_t& code, FixedText<1000>& description, const SpecialNeedsWords& words, bool locked)
{
    // The record changes only when the form is stored.
    struct Draft {
        QString description;
        int code = 0;
    };
    // The button, the list's handler and the joint steps all work on this one draft, which lives
    // on in their lambdas after the function returns.
    const auto draft = std::make_shared<Draft>();
    const auto refused = [locked] {
        return locked && CheckProtectedFields({ProtectedField::SpecialNeeds}, "Special Needs Description");
    };
    Combo list("Special Needs:", LoadSpecialNeeds(), code);
    const Button describe(words.button, [=] {
        // The description belongs to no control, so an accepted text is reported as a change
        // through the list.
        if (!refused() &&
            GetLargeText(draft->description, FixedText<1000>::Limit, words.title, "Special Needs Description"))
            list.MarkChanged();
    });
    list.OnChange([=, box = list.Get(), button = describe.Get()] {
        const QString question = Format("Removing the Special Needs code will also delete the Special Needs "
                                        "description for %s.\n\nDo you wish to proceed?",
                                        words.whose);
        // Only clearing the code while there is a description needs consent. If the user picks
        // entry 0 over code 3 and answers no, draft->code is still 3 and the list goes back to it
        // below.
        if (box->currentIndex() > 0 || draft->description.isEmpty() || (!refused() && YesNo(question, "Info", false))) {
            draft->code = box->currentIndex();
            if (draft->code == 0)
                draft->description.clear();
        }
        box->setCurrentIndex(draft->code);
        button->setEnabled(draft->code > 0);
    });
    Item row = Row{list, describe};
    Field& joint = AddJointSteps(row, list.Get());
    // The list has loaded its code by now, so its index can be taken into the draft. Loading also
    // discards what an earlier draft held.
    joint.load = [=, &description] {
        *draft = {description, list->currentIndex()};
        describe->setEnabled(draft->code > 0);
    };
    joint.store = [=, &description] {
        if (!locked)
            description = draft->description;
    };
    return row;
}

Button PhotoButton(const QString& caption, std::function<QString()> title, QString& path)
{
    Button button(caption, [] {});
    Field* field = Item(button).fields.front().get();
    // The click is connected here and not in the constructor because it needs the button's field.
    // With the field as context, Qt drops the connection when the field is destroyed, so the bare
    // pointer is not used after that. The title is asked for at each click and can follow what the
    // form then shows.
    QObject::connect(button.Get(), &QPushButton::clicked, field, [field, title, &path] {
        if (ChoosePhotograph(title(), path))
            field->Edited();
    });
    return button;
}

PhotoChange::PhotoChange(QString& path, std::int32_t& kind, const QString& prefix, int number)
{
    // The old path must be worked out before kind changes, since it depends on it.
    const QString old = GetPhotoPath(kind, prefix, number);
    if (path.isEmpty()) {
        // The record's kind changes in two cases: an emptied path, or a different picture that was
        // both loaded and stored. An unchanged path, compared without regard to case, is not saved
        // again.
        kind = NoPhoto;
    } else if (QImage picture; path.compare(old, Qt::CaseInsensitive) != 0 && LoadPictureFile(path, picture, true)) {
        // NoPhoto from SavePhoto means that nothing was stored, so the earlier kind is kept and
        // the path below leads back to the old photo.
        if (const PhotoFormat stored = SavePhoto(path, prefix, number); stored != NoPhoto)
            kind = stored;
    }
    path = GetPhotoPath(kind, prefix, number);
    // A picture stored under the same path has replaced the old file, so there is nothing to
    // remove. Only a photo that was taken away or stored under another path leaves a file behind.
    if (old != path)
        obsolete = old;
}

void PhotoChange::Finish() const
{
    // Until the record is written, it still names the old file. If the writing fails, leaving out
    // this call keeps that photo.
    if (!obsolete.isEmpty())
        QFile::remove(obsolete);
}
