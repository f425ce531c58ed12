#include "screens/impression/listes/TableImpressionMatiere.h"

#include "controls/socle/Skin.h"
#include "platform/rtl/FloatText.h"
#include "platform/rtl/FormatSettings.h"
#include "printing/listes/DecompteImp.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/MondeImpressionMatieres.h"
#include "screens/impression/listes/RangsAffichesImpression.h"
#include "screens/listes/matieres/AffichageListeMatiere.h"

namespace orv {

namespace {

using ColMatTab = TypeColonneMatiere;

QString TexteMarqueMatiere()
{
    return TxtOuDefaut(u"EcrImpMatiereListeEstImprimable", QStringLiteral("Visible"));
}

} // namespace

TypeColonneMatiere ColonneMatiereImpressionDeNom(const QString& ANom)
{
    return ColonneMatiereDeNom(ANom.toLatin1().constData());
}

TypeColonneMatiere ColonneTriImpressionMatiere(int32_t ATriSauve, const TEnsembleColonnesLignes& AImprimees)
{
    if (ATriSauve <= int32_t(ColMatTab::ColMatiereBidon) || ATriSauve >= NombreColonnesMatiere)
        return ColMatTab::ColMatiereLibelle;
    const ColMatTab colonne = ColMatTab(ATriSauve);
    // A saved sort on a column the user no longer prints sorts on the label.
    return AImprimees.Contient(colonne) ? colonne : ColMatTab::ColMatiereLibelle;
}

QString TexteCoefficientMatiere(uint32_t ACoeffCCCA)
{
    if (ACoeffCCCA == 0)
        return QStringLiteral("-");
    return FloatToStr(static_cast<long double>(ACoeffCCCA) / 100, FormatSettingsFrancais());
}

void AjouterLigneRubriqueMatiere(TTableImpressionMatiere& ATable, const QString& ATexte)
{
    ATable.CreerRubrique(TypeMarqueurMatiere::LigneRubrique, uint32_t(CouleurClaireSkinCourant()), ATexte);
}

void AjouterLigneRessourceMatiere(TTableImpressionMatiere& ATable, const TypeAffichageListeMatiere& E)
{
    TypeImpressionMatiere& l = ATable.NouvelleLigne(TypeMarqueurMatiere::LigneRessource);
    const TypeMatiere& m = E.Matiere;
    l.Couleur = uint32_t(m.CouleurMatiere);
    l.StrCode = m.CodeMatiere.trimmed();
    l.StrLibCt = m.Libelle.trimmed();
    l.StrLibLg = m.NomComplet.trimmed();
    l.StrFamille = E.Rubriques;
    l.BNonImprimable = m.NonImprimable;
    if (!m.NonImprimable)
        l.StrImprimable = TexteMarqueMatiere();
    l.StrMHJ = E.MaxHeuresJour;
    l.StrMHH = E.MaxHeuresHebdo;
    l.StrCoeff = TexteCoefficientMatiere(m.CoeffCCCA);
    l.BVisible = E.Visible;
    if (E.Visible)
        l.StrVisible = TexteMarqueMatiere();
    l.StrProprietaire = E.NomProprietaire;
    l.StrProfil = E.ProfilUtilisateur;
    l.StrIdentifiant = m.Identifiant.trimmed();
    l.BEstPubliee = m.EstPublie;
    ATable.Creer();
}

void RemplirTableImpressionMatiere(TTableImpressionMatiere& ATable, const TContexteAffichageListeMatiere& AContexte,
                                   const TReglagesListeMatieres& R, const TSelectionListeImpression& ASelection,
                                   TypeChoixDonneesImp AChoix, const TEnsembleColonnesLignes& AVisibles,
                                   TypeColonneMatiere AColonneTri)
{
    TEnsembleColonnesLignes visibles = AVisibles;
    visibles.Inclure(AColonneTri);
    visibles.Inclure(ColMatTab::ColMatiereLibelle);
    // Visibility and the owner's texts decide marks even when their columns are hidden.
    visibles.Inclure(ColMatTab::ColMatiereVisible);
    TAffichageListeMatiere affichage(AColonneTri, visibles, AContexte);
    const bool tout = AChoix == TypeChoixDonneesImp::impTout;
    const bool selection = AChoix == TypeChoixDonneesImp::impSelection;
    affichage.Initialiser(R.IdentFamillePourCumul, R.RangFamilleCourante, R.AfficherParCumul, tout || selection);
    // Every heading unfolded for this table only (the user's set stays): the selected rows are
    // ranked among the rows shown.
    affichage.DeployerToutesLesRubriques(false);
    TypeAffichageListeMatiere element;
    if (selection) {
        // Under family totals a subject under two headings is printed under those it is selected
        // in; a subject the family selection does not name prints from its first row.
        if (R.AfficherParCumul)
            affichage.SetSelectionSelonRelationFamille(ASelection.ParFamille.get(), ASelection.Ressources, false);
        else
            affichage.SetSelectionSelonMatieres(ASelection.Ressources);
        AjouterRangsSelectionnes(affichage, element, [&] { AjouterLigneRessourceMatiere(ATable, element); });
        return;
    }
    const uint32_t n = affichage.NombreArticlesVisibles();
    AjouterRangsAffiches(affichage, n, element, [&](const QString& ATexte) { AjouterLigneRubriqueMatiere(ATable, ATexte); },
                         [&] { AjouterLigneRessourceMatiere(ATable, element); });
}

} // namespace orv
