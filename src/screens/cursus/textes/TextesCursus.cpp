/*
 * Turns the records that tie subjects and resources to a cursus into display texts. Each public
 * method reads its record by number and gives an empty text when the read fails. The texts of
 * links then share two helpers, one for the period and one for the cursus name, so both forms word
 * them alike.
 */
#include "screens/cursus/textes/TextesCursus.h"

#include "business/calendriers/Calendriers.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Ressource.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/SupAffCursus.h"
#include "timetable/base/BaseXiOV.h"

#include <array>

namespace orv {

namespace {

// The period's text of a link that names a calendar: the whole year, or the calendar's name of
// P1 to P5.
QString TextePeriodeDuLien(TBaseXiOV& ABase, const TypeRessourceCursus& ALien)
{
    // Period 0 is the whole year, and a number above 5 is read the same way. This keeps the
    // subtraction below within 0 to 4: period 2 gives the enumeration value 1.
    if (ALien.PeriodeCalendrier == 0 || ALien.PeriodeCalendrier > 5)
        return Txt_(u"SupConstTouteLAnnee");
    return TStrCalendrier::StrPeriodeDuCalendrierNumero(ABase, ALien.NumeroCalendrier,
                                                        TypeGenreCalendrier(ALien.PeriodeCalendrier - 1));
}

QString NomCursusDuLien(const TContexteCursus& AContexte, const TypeRessourceCursus& ALien)
{
    return TStrCursus(AContexte).StrNomCursusSelonConfig(ALien.NumeroCursus, TypeGenreAffichage::GA_Liste);
}

} // namespace

QString TStrMatiereCursus::StrNatureDuMatiereCursus(const TContexteCursus& AContexte, uint32_t ANumeroMatiereCursus)
{
    TypeMatiereCursus m;
    if (!AContexte.Base.XiMatiereCursus()->TryGet(ANumeroMatiereCursus, m))
        return {};
    // Any nature other than NA_AuChoix reads as compulsory.
    return m.Nature == TypeNatureApport::NA_AuChoix ? Txt_(u"SupConstAuChoix") : Txt_(u"SupConstObligatoire");
}

QString TStrRessourceCursus::StrCursusDeLaPromotion(const TContexteCursus& AContexte, uint32_t ANumeroRessource)
{
    TypeRessource r;
    // The kind is tested only once the read has succeeded, since r is filled by TryGet.
    if (!AContexte.Base.XiRessource()->TryGet(ANumeroRessource, r)
        || (r.Genre != TypeGenreRessource::Classe && r.Genre != TypeGenreRessource::TD
            && r.Genre != TypeGenreRessource::Option))
        return {};
    // One text per period: a second cursus of the same period replaces the first.
    std::array<QString, 6> parPeriode;
    for (const uint32_t n : AContexte.Base.XiRessourceCursus()->NumerosArticlesDeRessourceNumero(ANumeroRessource)) {
        TypeRessourceCursus lien;
        if (!AContexte.Base.XiRessourceCursus()->TryGet(n, lien))
            continue;
        QString texte;
        // The period prefix depends on the calendar alone; a link without one still takes the slot
        // of its period.
        if (lien.NumeroCalendrier != 0)
            texte = TextePeriodeDuLien(AContexte.Base, lien) + QStringLiteral(" : ");
        texte += NomCursusDuLien(AContexte, lien);
        // Slot 0 takes the whole year and any period above 5, in line with TextePeriodeDuLien. The
        // bound also keeps the index inside the six slots.
        parPeriode[lien.PeriodeCalendrier <= 5 ? lien.PeriodeCalendrier : 0] = texte;
    }
    QStringList textes;
    // Walking the slots from 0 to 5 gives the order of the text, whatever order the links were
    // read in. Empty slots are left out so that no stray comma appears.
    for (const QString& t : parPeriode)
        if (!t.isEmpty())
            textes << t;
    return textes.join(QStringLiteral(", "));
}

QString TStrRessourceCursus::StrNomCursusEtPeriode(const TContexteCursus& AContexte, uint32_t ANumeroRessourceCursus)
{
    TypeRessourceCursus lien;
    if (!AContexte.Base.XiRessourceCursus()->TryGet(ANumeroRessourceCursus, lien))
        return {};
    QString texte;
    TypeCalendrier calendrier;
    // The calendar must be read here for its name. If that fails, the whole prefix is dropped and
    // the cursus name stands alone.
    if (lien.NumeroCalendrier != 0 && AContexte.Base.XiCalendrier()->TryGet(lien.NumeroCalendrier, calendrier))
        texte = QStringLiteral("<") + calendrier.Libelle + QStringLiteral("> ")
                + TextePeriodeDuLien(AContexte.Base, lien) + QStringLiteral(" : ");
    return texte + NomCursusDuLien(AContexte, lien);
}

} // namespace orv
