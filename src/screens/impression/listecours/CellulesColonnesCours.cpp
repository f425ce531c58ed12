#include "screens/impression/listecours/CellulesColonnesCours.h"

#include "controls/socle/Canevas.h"

#include <algorithm>
#include <optional>

namespace orv {

namespace {

using C = TypeColonneCours;
using A = TypeAlignementCelluleCours;

// What the paper sets itself, apart from the course list's columns:
// the columns one resource or period a line, where the list gathers them in one cell;
constexpr C KColonnesParLigneCours[] = {C::ColCoursPeriode, C::ColCoursProf, C::ColCoursClasse, C::ColCoursSalle};
// the alignments of the figures, the day and hour and the family, at the right on paper;
constexpr struct
{
    C Colonne;
    A Alignement;
} KAlignementsPapierCours[] = {
    {C::ColCoursDureePlaceeSurPeriode, A::Droite}, {C::ColCoursDureeAnnuelle, A::Droite}, {C::ColCoursJourHeure, A::Droite},
    {C::ColCoursFamille, A::Droite},               {C::ColCoursEff, A::Droite},           {C::ColCoursEffCalcule, A::Droite},
    {C::ColCoursPond, A::Droite},                  {C::ColCoursPondT2, A::Droite},
};
// the columns whose texts a child's line starts further right.
constexpr C KColonnesRetraitFilsCours[] = {C::ColCoursMatiere,          C::ColCoursProf,      C::ColCoursClasse,
                                           C::ColCoursSalle,            C::ColCoursCreateur,  C::ColCoursDernierModifiant,
                                           C::ColCoursDateModif,        C::ColCoursDerniereModif};

template <size_t N>
bool Parmi(const C (&AColonnes)[N], C AColonne)
{
    return std::find(std::begin(AColonnes), std::end(AColonnes), AColonne) != std::end(AColonnes);
}

A AlignementDeFormat(uint32_t AFormat)
{
    if (AFormat & DT_RIGHT)
        return A::Droite;
    if (AFormat & DT_CENTER)
        return A::Centre;
    return A::Gauche;
}

TypeCelluleCours Image(const QString& AImage)
{
    return {{}, AImage, A::Centre, false};
}

TypeCelluleCours ImageSi(bool AAvec, const QString& AImage)
{
    return AAvec ? Image(AImage) : TypeCelluleCours{};
}

bool EstFils(const TypeImpressionCours& ALigne)
{
    return ALigne.Cours == TypeFamilleLigneCours::Fils || ALigne.Cours == TypeFamilleLigneCours::DernierFils;
}

QString TexteParLigne(const TypeParLigneCours& ALigne, C AColonne)
{
    switch (AColonne) {
    case C::ColCoursPeriode: return ALigne.Periode;
    case C::ColCoursProf: return ALigne.Prof;
    case C::ColCoursClasse: return ALigne.Classe;
    case C::ColCoursSalle: return ALigne.Salle;
    default: break;
    }
    return {};
}

// The paper's own text of a course's value (on a line that has its row), where it is not the list's: the computed head-count
// once on a parent's line ("-" for none), the year's start not repeated by a detailed course's
// middle or last block, the black-and-white words of the pictures, the mark before the owner.
// Null where the list's text prints.
std::optional<QString> TextePapier(const TypeImpressionCours& L, C AColonne, bool ANoirEtBlanc)
{
    const TypeAffichageListeCours& R = *L.Ligne;
    switch (AColonne) {
    case C::ColCoursEffCalcule:
        if (R.ParenteCours == TypeParenteCours::CoursFils)
            return QString();
        return R.ValeurEffCalcule == 0 ? QStringLiteral("-") : R.EffectifCalcule;
    case C::ColCoursPeriodeAnnuelle:
        if (L.TraitCours == CadreOuvert || L.TraitCours == CadreOuvertEnHaut)
            return QString();
        break;
    case C::ColCoursFractionnement:
    case C::ColCoursEtat:
        if (ANoirEtBlanc)
            return AColonne == C::ColCoursEtat ? L.StrEtat : L.StrFractionnement;
        break;
    case C::ColCoursSite: return L.StrNomSite;
    default: break;
    }
    return std::nullopt;
}

// The picture a column draws in colour instead of a text (empty: none in this cell); null for a
// column of texts.
std::optional<TypeCelluleCours> ImagePapier(const TypeImpressionCours& L, C AColonne)
{
    const TypeAffichageListeCours& R = *L.Ligne;
    switch (AColonne) {
    case C::ColCoursFractionnement:
        return ImageSi(L.BMotifFractionnement,
                       L.BFractionnementFixe ? QStringLiteral("CoursFixe") : QStringLiteral("CoursVariable"));
    case C::ColCoursEtat: return ImageSi(L.BMotifEtat, NomImageEtatImprime(L.EtatCours));
    case C::ColCoursDemandeReservation: return ImageSi(R.LieADemandeReservation, QStringLiteral("ReservationSalle"));
    case C::ColCoursStatusExportLumerel: return ImageSi(!L.StrImgExportLumerel.isEmpty(), L.StrImgExportLumerel);
    case C::ColCoursRespecterPause: return ImageSi(R.Cours.RespecterPauses, QStringLiteral("CocheVerte"));
    case C::ColCoursAppelOblig: return ImageSi(R.Cours.AppelOblig, QStringLiteral("CocheVerte"));
    default: break;
    }
    return std::nullopt;
}

} // namespace

QString NomColonneCours(TypeColonneCours AColonne)
{
    const size_t i = size_t(AColonne);
    return i < size_t(TColonnesCours::Nombre) ? QString::fromLatin1(TColonnesCours::Noms[i]) : QString();
}

uint32_t FormatCelluleCours(TypeAlignementCelluleCours AAlignement)
{
    switch (AAlignement) {
    case A::Centre: return DT_CENTER | DT_VCENTER;
    case A::Droite: return DT_RIGHT | DT_VCENTER;
    case A::Gauche: break;
    }
    return DT_LEFT | DT_VCENTER;
}

bool EstColonneParLigneCours(TypeColonneCours AColonne)
{
    return Parmi(KColonnesParLigneCours, AColonne);
}

bool ValeurDessinee(const TypeImpressionCours& ALigne, TypeColonneCours AColonne, bool AAvecRedondance)
{
    switch (ALigne.Marqueur) {
    case TypeMarqueurLigneCours::LIGNE_COURS:
        return true;
    case TypeMarqueurLigneCours::LIGNE_COURS_SUB:
        if (AColonne == C::ColCoursDemandeReservation || AColonne == C::ColCoursStatusExportLumerel)
            return false;
        return AAvecRedondance || EstColonneParLigneCours(AColonne);
    case TypeMarqueurLigneCours::VIDE:
    case TypeMarqueurLigneCours::LIGNE_CUMUL:
        break;
    }
    return false;
}

QString NomImageEtatImprime(TypeEtatCours AEtat)
{
    switch (AEtat) {
    case TypeEtatCours::EnEchec:
        return QStringLiteral("EtatEnEchec");
    case TypeEtatCours::Impose:
        return QStringLiteral("VerrouRouge");
    case TypeEtatCours::Pose:
        return QStringLiteral("EtatPlace");
    case TypeEtatCours::NonPlacable:
        return QStringLiteral("EtatNonPlacable");
    case TypeEtatCours::APoser:
        return QStringLiteral("EtatNonPlace");
    }
    return {};
}

QString MarqueAccesProtegeNoirEtBlanc(const TypeImpressionCours& ALigne)
{
    if (!ALigne.BAccesProtege || EstFils(ALigne))
        return {};
    return ALigne.BImpSigneAccesProtege ? QStringLiteral("(R)") : QStringLiteral("(V)");
}

bool AvecSigneCapaciteSalle(const TypeImpressionCours& ALigne, bool AAvecSigneCapacite)
{
    return AAvecSigneCapacite && ALigne.BImpSignePbCapacite;
}

TypeCelluleCours CelluleColonneCours(const TypeImpressionCours& L, TypeColonneCours AColonne, bool ANoirEtBlanc,
                                     const TTextesColonnesCours& ATextes)
{
    if (L.Marqueur != TypeMarqueurLigneCours::LIGNE_COURS && L.Marqueur != TypeMarqueurLigneCours::LIGNE_COURS_SUB)
        return {};
    if (AColonne == C::ColCoursBidon || AColonne == C::ColCoursCouleur)
        return {};
    const QString nom = NomColonneCours(AColonne);
    TypeCelluleCours cellule;
    cellule.Alignement = AlignementDeFormat(ATextes.Format(nom));
    for (const auto& a : KAlignementsPapierCours)
        if (a.Colonne == AColonne)
            cellule.Alignement = a.Alignement;
    cellule.Retrait = EstFils(L) && Parmi(KColonnesRetraitFilsCours, AColonne);
    if (EstColonneParLigneCours(AColonne)) {
        cellule.Texte = TexteParLigne(L.ParLigne, AColonne);
        return cellule;
    }
    if (!L.Ligne)
        return cellule;
    if (!ANoirEtBlanc)
        if (const std::optional<TypeCelluleCours> image = ImagePapier(L, AColonne))
            return *image;
    if (const std::optional<QString> texte = TextePapier(L, AColonne, ANoirEtBlanc)) {
        cellule.Texte = *texte;
        if (AColonne == C::ColCoursFractionnement || AColonne == C::ColCoursEtat)
            cellule.Alignement = A::Centre;
        return cellule;
    }
    cellule.Texte = ATextes.Texte(nom, *L.Ligne);
    if (AColonne == C::ColCoursProprietaire && ANoirEtBlanc && L.BAccesProtege && !EstFils(L))
        cellule.Texte = MarqueAccesProtegeNoirEtBlanc(L) + QLatin1Char(' ') + cellule.Texte;
    return cellule;
}

} // namespace orv
