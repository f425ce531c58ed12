/*
 * Describes the calendar record to the type system, ties its owner to the user copies and answers
 * the questions asked about calendars. Searches by label, owner or default flag fill one field of
 * a blank record and hand it as a mask to the index on that field. A new calendar gets its periods
 * here and its owner from the copies table given to the constructor. The default flag serves
 * twice: to find the default calendar and to keep it from being deleted.
 */
#include "domain/referentiel/Calendrier.h"

#include "values/temps/DomaineCompagnons.h"
#include "values/types/DescripteurType.h"

namespace orv {

namespace {
// Declared but not defined: they serve as template arguments that keep the descriptors of the two
// arrays apart, both being indexed by the same enumeration.
struct TagCalendrierPeriodes;
struct TagCalendrierLibelles;
} // namespace

const TTypeInfo* TypeCalendrier::TypeInfo()
{
    // Built on the first call and kept for the whole run, so the returned pointer stays valid and
    // is the same at each call.
    static const TTypeInfo ti = ORV_RECORD(
        TypeCalendrier, 69, ORV_CHAMP(TypeCalendrier, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeCalendrier, Libelle, TypeInfoString()),
        ORV_CHAMP(TypeCalendrier, Calendrier,
                  TypeInfoTableauIndexe<TagCalendrierPeriodes>(QStringLiteral("TypeTableauCalendrier"),
                                                               TypeInfoGenreCalendrier(), TypeInfoDomaine(),
                                                               int32_t(sizeof(TypeDomaine)))),
        ORV_CHAMP(TypeCalendrier, LibPeriodes,
                  TypeInfoTableauIndexe<TagCalendrierLibelles>(QStringLiteral("TypeTabLibellePeriode"),
                                                               TypeInfoGenreCalendrier(), TypeInfoString(),
                                                               int32_t(sizeof(QString)))),
        ORV_CHAMP(TypeCalendrier, EstParDefaut, TypeInfoBoolean()),
        ORV_CHAMP(TypeCalendrier, Proprietaire, TypeInfoCardinal()));
    return &ti;
}

void GenreCalendrierEnTexte(TypeGenreCalendrier AGenre, QString& ATexte)
{
    // As an unsigned number, a negative value becomes a large one, so a single upper bound rejects
    // both sides. Ranks start at 0 and texts at 1: P3 has rank 2 and gives "gcP3".
    const auto rang = uint32_t(AGenre);
    if (rang <= uint32_t(TypeGenreCalendrier::P5))
        ATexte = QStringLiteral("gcP%1").arg(rang + 1);
}

void TXiCalendrier_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeCalendrier>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("Proprietaire"), FTableCopieUtilisateur, true);
}

uint32_t TXiCalendrier_Base::NumeroArticleDeLibelle(const QString& ALibelle)
{
    TypeCalendrier masque;
    masque.Libelle = ALibelle;
    return FIndexParLibelle->TrouverNumero(masque);
}

std::vector<uint32_t> TXiCalendrier_Base::NumerosArticlesDeProprietaireNumero(uint32_t ANumero)
{
    TypeCalendrier masque;
    // Owner 0 is searched like any other number and gives the calendars without owner.
    masque.Proprietaire = ANumero;
    return FIndexParProprietaire->TrouverNumeros(masque, 1);
}

void TXiCalendrier::InitialiserArticle(TypeCalendrier& AArticle)
{
    // Comes first because it resets the record, label and default flag included; called last, it
    // would wipe the periods and the owner set below.
    TXiCalendrier_Base::InitialiserArticle(AArticle);
    AArticle.Periode(TypeGenreCalendrier::P1) = DomainePlein;
    const TypeGenreCalendrier trimestres[] = {TypeGenreCalendrier::P2, TypeGenreCalendrier::P3,
                                              TypeGenreCalendrier::P4, TypeGenreCalendrier::P5};
    // Both bounds of an interval are included, hence + 12 for 13 weeks: 1 to 13, 14 to 26, 27 to
    // 39, 40 to 52. The domain is declared inside the loop so that each quarter starts without the
    // weeks of the previous one.
    uint32_t debut = 1;
    for (TypeGenreCalendrier g : trimestres) {
        TypeDomaine d;
        d.AjouterIntervalle(debut, debut + 12);
        AArticle.Periode(g) = d;
        debut += 13;
    }
    AArticle.Proprietaire =
        FTableCopieUtilisateur ? FTableCopieUtilisateur->GetCopieUtilisateurDUtilisateurConnecte() : 0;
}

bool TXiCalendrier::EstSupprimable(uint32_t ANumero)
{
    TypeCalendrier c;
    // The record is read just when TryGet has found it; a number with no calendar gives true.
    return !(TryGet(ANumero, c) && c.EstParDefaut);
}

uint32_t TXiCalendrier::NumeroDuCalendrierParDefaut()
{
    TypeCalendrier masque;
    masque.EstParDefaut = true;
    return FIndexParEstParDefaut->TrouverNumero(masque);
}

QString TXiCalendrier::StrLibelleCalendrier(uint32_t ANumero, TypeGenreCalendrier AGenre) const
{
    const TypeCalendrier c = Get(ANumero);
    const size_t periode = size_t(AGenre);
    // A period outside the array gives an empty label instead of an access past its end, and the
    // separator stays: "Année > ".
    return c.Libelle + QStringLiteral(" > ") + (periode < c.LibPeriodes.size() ? c.LibPeriodes[periode] : QString());
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeCalendrier, TXiClientServeur_>;
template class TXiClientServeur<TypeCalendrier>;
ORV_TABLE_XI_DEFINIE(TXiCalendrier_Base, TXiClientServeur<TypeCalendrier>)
ORV_TABLE_XI_DEFINIE(TXiCalendrier, TXiCalendrier_Base)

} // namespace orv
