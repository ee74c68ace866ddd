/*
 * Adds vehicles and user-defined fields to report blocks, with their values or as blanks to fill
 * in by hand. The vehicle headings and rows share VehicleColumns, so a changed width moves both.
 * BuildOtherFields pairs the fields two to a line; OldBuildOtherFields converts the older
 * structures and hands over to it.
 */
#include "kvl/reports/person_lines.h"

#include "kvl/foundation/text/format.h"

namespace {

const Layouts VehicleColumns{Centered(27), Centered(9),  Centered(11), Centered(7),
                             Centered(12), Centered(14), Centered(9)};

QString CheckText(int value)
{
    // NotAnswered is tested first, since the test after it takes every nonzero value as Yes.
    return value == OTHER_FIELDS::NotAnswered ? "Y / N" : value ? "Yes" : "No";
}

} // namespace

void PrintVehicleHeader(bool withModelHint)
{
    // The first four columns take 27 + 9 + 11 + 7 = 54, so the 56 ahead of the insurance heading
    // put it over the last three.
    Column = {
        .main = Spread(VehicleColumns, {withModelHint ? "Vehicle(s)  (year/make/model)" : "Vehicle(s)", "# Belts",
                                        "Lic Plate", "Hitch", "Per Person", "Per Accident", "Property"}),
        .top = {Left(56), {"Insurance (in thousands)", Centered(34)}},
    };
    PrintColHeader();
}

void BuildVehicle(Block& block, const VEHICLE& vehicle)
{
    if (vehicle.IsEmpty()) {
        const char* blank = "__________";
        block.Add(VehicleColumns, {"  _________________________", "______", blank, "Y / N", blank, blank, blank});
        return;
    }
    block.Add(VehicleColumns, {Format("  %s  %s  %s", vehicle.year, vehicle.make, vehicle.model), vehicle.seatBelts,
                               vehicle.licensePlate, vehicle.trailerHitch ? "Yes" : "No", vehicle.insurancePerPerson,
                               vehicle.insurancePerAccident, vehicle.propertyInsurance});
}

int BuildOtherFields(Block& block, const OTHER_FIELD_LABELS& captions, const OTHER_FIELDS* values, int indent)
{
    const int first = block.Count();
    int fields = 0;
    const auto add = [&](const QString& caption, const QString& value) {
        if (caption.isEmpty())
            return;
        const int line = first + fields / 2;
        if (fields++ % 2 == 0 && indent != 0)
            block.Append(line, Left(indent));
        block.Append(line, {caption + ':', Right(15).Bold()}).Append(line, {value, Left(30)});
    };
    const QString blank = "______________";
    for (std::size_t index = 0; index < captions.text.size(); ++index)
        add(captions.text[index], values ? values->text[index].Text() : blank);
    // The count runs on from the text fields, so a check can share a line with the last of them.
    for (std::size_t index = 0; index < captions.check.size(); ++index)
        add(captions.check[index], values ? CheckText(values->check[index]) : blank);
    block.Blank(!values && fields > 0);
    return block.Count() - first;
}

int OldBuildOtherFields(Block& block, const OLD_OTHER_FIELD_LABELS& captions, const OLD_OTHER_FIELDS* values,
                        int indent)
{
    // A null has to be passed on as null: the empty fields made here would print as values instead
    // of blanks to fill in.
    const OTHER_FIELDS current = values ? OTHER_FIELDS{values->text, values->check} : OTHER_FIELDS{};
    return BuildOtherFields(block, {captions.text, captions.check}, values ? &current : nullptr, indent);
}
