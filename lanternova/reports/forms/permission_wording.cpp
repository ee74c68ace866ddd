/*
 * Holds the text of the permission slip in English and Spanish and picks the one asked for. Both
 * the dialog's previews and the printed slip take their words from WordingOf and FormatConsent, so
 * a change here shows in both. The texts are constants built at program start, and so must not be
 * asked for while another source file's globals are being initialized.
 */
#include "lanternova/reports/forms/permission_wording.h"

#include "kvl/foundation/text/format.h"
#include "lanternova/data/records/unit_info.h"

namespace {

// Paragraphs parted by an empty line, with the line breaks that the body files keep.
QString Paragraphs(std::initializer_list<const char*> paragraphs)
{
    // The literals are read as UTF-8, which the accented letters of the Spanish body need.
    QStringList texts;
    for (const char* paragraph : paragraphs)
        texts << QString::fromUtf8(paragraph);
    return texts.join("\r\n\r\n");
}

// The number and order of the %s marks are part of each text: four in this consent, three in the
// signature, one in the den title. The built-in body goes into the dialog without the cut that
// file texts get, so it has to stay within the 4999 characters of the body edit, a line break
// counting two. The two TABs of the parent label make three fields on the slip, the first two
// empty.
const SlipWording English{
    .title = "Permission Slip",
    .denTitle = "Permission Slip (%s Den)",
    .consent = "As the parent or legal guardian of %s %s, I hereby give my permission for this child to participate "
               "in an outing with %s %s.\n\n",
    .body = Paragraphs({
        "I understand that scouting activities, like any outing or sport, carry a risk of injury, and that my child "
        "takes part of his own free will and is bound by the rules of conduct of the unit. For myself and my child, "
        "I release the Boy Scouts of America, the local council, the coordinators of this activity and every person "
        "and organization associated with it from all claims that may arise from his taking part, and I agree not "
        "to hold any of them responsible for injury or loss that comes of it.",
        "I agree that the information on this form may be given to the volunteers and professionals who need to "
        "know of a medical condition or special need in order to look after my child during the activity.",
        "In an emergency I understand that the person named below will be called first. If nobody can be reached, "
        "I give my permission for the medical provider chosen by the adult leader in charge to secure the treatment "
        "that my child needs, including hospitalization, anesthesia, surgery and injections, and for that provider "
        "to report his findings to the adult leader in charge.",
    }),
    .signature = "In case of emergency, I can be reached by phone at ____________________%s"
                 "or ____________________.%sIf I cannot be reached, please contact%s"
                 "_________________________ at ____________________.\n"
                 "Signed: ______________________________  Date: _______________",
    .parentLabel = "\t\t(Parent or Guardian)\n\n",
    .activity = "Activity",
    .date = "Date",
    .departure = "Departure",
    .location = "Location",
    .returning = "Return",
    .time = "Time",
};

// This consent has only three %s marks, as the sentence names the kind of unit itself;
// FormatConsent passes the arguments to match. The signature keeps the same three joints as the
// English one, because both are formatted by the same calls.
const SlipWording Spanish{
    .title = "Permiso de Salida",
    .denTitle = "Permiso de Salida (%s Patrulla)",
    .consent = "Como padre o custodio legal de %s %s, lo autorizo a participar en esta salida con la Tropa %s.\n\n",
    .body = Paragraphs({
        "Autorizo a los líderes de la unidad a darle primeros auxilios a mi hijo y, si hace falta, al médico que "
        "elija el líder adulto a cargo a internarlo en un hospital, darle anestesia, ordenar inyecciones o "
        "cualquier otro tratamiento que necesite.",
        "Libero a la unidad y a sus líderes de toda responsabilidad por los accidentes que ocurran durante esta "
        "salida, salvo en caso de negligencia o de no haber seguido las normas y reglas de los Boy Scouts of "
        "America.",
    }),
    .signature = "En caso de emergencia, pueden comunicarse al ____________________%s"
                 "o al ____________________.%sDe no conseguirme favor de comunicarse con%s"
                 "_________________________ al _________________________.\n"
                 "Firma: ___________________________________  Fecha: _______________",
    .parentLabel = "\t\t( padre o custodio legal )\n\n",
    .activity = "Salida",
    .date = "Fecha",
    .departure = "Partida",
    .location = "Localizacion",
    .returning = "Regreso",
    .time = "Hora",
};

} // namespace

const SlipWording& WordingOf(SlipLanguage language)
{
    // Any value other than Spanish gives English. The reference is to a constant that lives as
    // long as the program, so callers may keep it.
    return language == SlipLanguage::Spanish ? Spanish : English;
}

QString FormatConsent(SlipLanguage language, const QString& first, const QString& last)
{
    const SlipWording& wording = WordingOf(language);
    // The arguments have to follow the marks of each text. The dialog's preview passes "'SCOUT"
    // and "NAME'", which the space between the first two marks joins to 'SCOUT NAME' in quotes.
    return language == SlipLanguage::Spanish
               ? Format(wording.consent, first, last, UnitInfo.unitNumber)
               : Format(wording.consent, first, last, UnitInfo.TypeName(), UnitInfo.unitNumber);
}
