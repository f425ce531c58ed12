#include "screens/impression/listecours/CellulesColonnesCours.h"

namespace orv {

namespace {

using C = TypeColonneCours;
using A = TypeAlignementCelluleCours;

TypeCelluleCours Texte(const QString& ATexte, A AAlignement, bool ARetrait = false)
{
    return {ATexte, {}, AAlignement, ARetrait};
}

TypeCelluleCours Image(const QString& AImage)
{
    return {{}, AImage, A::Centre, false};
}

bool EstFils(const TypeImpressionCours& ALigne)
{
    return ALigne.Cours == TypeFamilleLigneCours::Fils || ALigne.Cours == TypeFamilleLigneCours::DernierFils;
}

} // namespace

bool EstColonneRessourceCours(TypeColonneCours AColonne)
{
    return AColonne == C::ColCoursProf || AColonne == C::ColCoursClasse || AColonne == C::ColCoursSalle;
}

bool ValeurDessinee(const TypeImpressionCours& ALigne, TypeColonneCours AColonne, bool AAvecRedondance)
{
    switch (ALigne.Marqueur) {
    case TypeMarqueurLigneCours::LIGNE_COURS:
        return true;
    case TypeMarqueurLigneCours::LIGNE_COURS_SUB:
        if (AColonne == C::ColCoursDemandeReservation || AColonne == C::ColCoursStatusExportLumerel)
            return false;
        return AAvecRedondance || AColonne == C::ColCoursPeriode || EstColonneRessourceCours(AColonne);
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

TypeCelluleCours CelluleColonneCours(const TypeImpressionCours& ALigne, TypeColonneCours AColonne, bool ANoirEtBlanc)
{
    if (ALigne.Marqueur != TypeMarqueurLigneCours::LIGNE_COURS && ALigne.Marqueur != TypeMarqueurLigneCours::LIGNE_COURS_SUB)
        return {};
    const bool fils = EstFils(ALigne);
    const TypeImpressionCours& l = ALigne;
    switch (AColonne) {
    case C::ColCoursBidon:
    case C::ColCoursCouleur:
        return {};
    case C::ColCoursRegroupement: return Texte(l.StrRegroupement, A::Gauche);
    case C::ColCoursDuree: return Texte(l.StrDuree, A::Droite);
    case C::ColCoursDureePlaceeSurPeriode: return Texte(l.StrDureePeriode, A::Droite);
    case C::ColCoursDureeAnnuelle: return Texte(l.StrDureeAnnuelle, A::Droite);
    case C::ColCoursPeriode: return Texte(l.StrPeriode, A::Gauche);
    case C::ColCoursPeriodeAnnuelle:
        // A middle or last block of a detailed course does not repeat the year's start.
        if (l.TraitCours == CadreOuvert || l.TraitCours == CadreOuvertEnHaut)
            return {};
        return Texte(l.StrPeriodeAnnuelle, A::Gauche);
    case C::ColCoursJourHeure: return Texte(l.StrJourHeure, A::Droite);
    case C::ColCoursFractionnement:
        if (ANoirEtBlanc)
            return Texte(l.StrFractionnement, A::Centre);
        if (!l.BMotifFractionnement)
            return {};
        return Image(l.BFractionnementFixe ? QStringLiteral("CoursFixe") : QStringLiteral("CoursVariable"));
    case C::ColCoursMobile: return Texte(l.StrMobile, A::Centre);
    case C::ColCoursNbSeance: return Texte(l.StrNbSeance, A::Droite);
    case C::ColCoursEtat:
        if (ANoirEtBlanc)
            return Texte(l.StrEtat, A::Centre);
        return l.BMotifEtat ? Image(NomImageEtatImprime(l.EtatCours)) : TypeCelluleCours{};
    case C::ColCoursTypologie: return Texte(l.StrTypologie, A::Gauche);
    case C::ColCoursFamille: return Texte(l.StrFamille, A::Droite);
    case C::ColCoursMatiere: return Texte(l.StrMatiere, A::Gauche, fils);
    case C::ColCoursProf: return Texte(l.StrProf, A::Gauche, fils);
    case C::ColCoursClasse: return Texte(l.StrClasse, A::Gauche, fils);
    case C::ColCoursSalle: return Texte(l.StrSalle, A::Gauche, fils);
    case C::ColCoursSite: return Texte(l.StrNomSite, A::Gauche);
    case C::ColCoursEff: return Texte(l.StrEff, A::Droite);
    case C::ColCoursEffCalcule: return Texte(l.StrEffCalcule, A::Droite);
    case C::ColCoursPond: return Texte(l.StrPond, A::Droite);
    case C::ColCoursPondT2: return Texte(l.StrPondT2, A::Droite);
    case C::ColCoursProprietaire:
        if (fils)
            return {};
        return Texte(ANoirEtBlanc && l.BAccesProtege ? MarqueAccesProtegeNoirEtBlanc(l) + QLatin1Char(' ') + l.StrProprietaire
                                                     : l.StrProprietaire,
                     A::Gauche);
    case C::ColCoursProfil: return Texte(l.StrProfil, A::Gauche);
    case C::ColCoursMemo: return Texte(l.StrMemo, A::Gauche);
    case C::ColCoursDemandeReservation: return l.StrImgDemandeReservation.isEmpty() ? TypeCelluleCours{} : Image(l.StrImgDemandeReservation);
    case C::ColCoursStatusExportLumerel: return l.StrImgExportLumerel.isEmpty() ? TypeCelluleCours{} : Image(l.StrImgExportLumerel);
    case C::ColCoursCreateur: return Texte(l.StrCreateur, A::Gauche, fils);
    case C::ColCoursDernierModifiant: return Texte(l.StrDernierModifiant, A::Gauche, fils);
    case C::ColCoursDateModif: return Texte(l.StrDateModif, A::Gauche, fils);
    case C::ColCoursDerniereModif: return Texte(l.StrDerniereModif, A::Gauche, fils);
    case C::ColCoursRespecterPause: return l.BPause ? Image(QStringLiteral("CocheVerte")) : TypeCelluleCours{};
    case C::ColCoursNbSeancesPlacables: return Texte(l.StrNbSeancesPlacables, A::Droite);
    case C::ColCoursAppelOblig: return l.PresOblig ? Image(QStringLiteral("CocheVerte")) : TypeCelluleCours{};
    case C::ColCoursCursus: return Texte(l.StrCursus, A::Gauche);
    }
    return {};
}

} // namespace orv
