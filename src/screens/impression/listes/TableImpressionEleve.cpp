/*
 * Turns the students display table into the rows of a print. RemplirTableImpression builds and
 * sorts that table, unfolds it, then either looks up the selected students one by one or walks
 * every displayed rank, handing each result to AjouterLigneEleve or AjouterLigneRubrique. A
 * student row is filled in the print table's window record and then appended. RemplirLigneEleve
 * stands apart from this path: it copies the same display element into a row of plain texts.
 */
#include "screens/impression/listes/TableImpressionEleve.h"

#include "controls/socle/Skin.h"
#include "printing/listes/DecompteImp.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/MondeImpressionEleves.h"
#include "screens/impression/listes/RangsAffichesImpression.h"
#include "screens/listes/etudiants/AffichageListeEtudiant.h"
#include "screens/listes/etudiants/MondeListesEtudiants.h"

namespace orv {

namespace {

// Titles are cut, not abbreviated: "Monsieur" prints as "Monsi".
constexpr int32_t KLongueurCivilite = 5;

} // namespace

void ViderLigneImpression(TypeImpressionEleve& ALigne)
{
    ViderGardantNumero(ALigne);
}

void AjouterLigneRubrique(TTableImpressionEleve& ATable, const QString& ATexte)
{
    ATable.CreerRubrique(TypeMarqueurImpression::LigneRubrique, uint32_t(CouleurClaireSkinCourant()), ATexte);
}

void AjouterLigneEleve(TTableImpressionEleve& ATable, IMondeListesEtudiants& AEtudiants,
                       const TypeAffichageListeEtudiant& AElement)
{
    // The reference is to the table's window record, emptied for this row; Creer is what appends
    // it, so every field has to be set before that call.
    TypeImpressionEleveListe& l = ATable.NouvelleLigne(TypeMarqueurImpression::LigneRessource);
    l.Eleve = AElement;
    l.BAvecDiplome = !AEtudiants.EleveSansClasseNiPartie(AElement.Numero);
    l.BVisible = AEtudiants.EleveEstVisible(AElement.Numero);
    ATable.Creer();
}

void RemplirLigneEleve(TypeImpressionEleve& l, IMondeListesEtudiants& AEtudiants, const TypeAffichageListeEtudiant& AElement)
{
    const TypeAffichageEtudiantDessine& d = AElement.Affiche();
    const TypeEleve& e = d.Etudiant;
    l.StrCivilite = d.Civilite.left(KLongueurCivilite);
    l.StrNom = e.Nom;
    l.StrPrenom = e.Prenom;
    // Sexe is read as a flag: zero gives M, anything else F.
    l.StrSexe = e.InfoNaissance.Sexe ? QStringLiteral("F") : QStringLiteral("M");
    l.StrNumeroNational = e.NumeroNational;
    l.StrEmail = e.Email;
    // A date value of 0 stands for no birth date, and the cell is then left empty whatever
    // DateNaissance holds.
    l.StrNaissance = e.InfoNaissance.Date.Valeur() != 0 ? d.DateNaissance : QString();
    l.StrDiplome = d.Classes;
    l.StrMajeur = d.Majorite;
    l.StrProprietaire = d.NomProprietaire;
    l.StrTD = d.TDs;
    l.StrOption = d.Options;
    l.StrGroupe = d.Groupes;
    l.StrProfil = d.ProfilUtilisateur;
    l.StrMotDePasse = d.MotDePasse;
    l.StrIdentifiantConnexion = e.IdentifiantConnexion;
    l.StrIdentifiant = e.Identifiant.trimmed();
    l.StrIdentifiantCAS = e.IdentifiantCAS.trimmed();
    l.StrFamille = AElement.Rubriques;
    l.StrNbJoursPresence = QString::number(AElement.NbJoursPresence);
    l.BAvecDiplome = !AEtudiants.EleveSansClasseNiPartie(AElement.Numero);
    l.BVisible = AEtudiants.EleveEstVisible(AElement.Numero);
    // Written only for a visible student, so a record reused without ViderLigneImpression would
    // keep the previous student's text.
    if (l.BVisible)
        l.StrVisible = TxtOuDefaut(u"EcrImpMatiereListeEstImprimable", QStringLiteral("Visible"));
    l.BEstPublie = e.EstPublie;
    l.BAvecSMS = e.AvecReceptionSMS;
}

void RemplirTableImpression(TTableImpressionEleve& ATable, IMondeListesEtudiants& AEtudiants,
                            const TReglagesFamilleEleves& AFamille, const std::vector<uint32_t>& ASelection,
                            TypeChoixDonneesImp AChoix,
                            TypeColonneEleve ATri1, TypeColonneEleve ATri2, const TEnsembleColonnesLignes& AVisibles)
{
    // Sorted rows, and a line's place in the display order; every visible column computed.
    TAffichageListeEtudiant affichage(AEtudiants, ATri1, ATri2, AVisibles, false);
    const TReglagesFamilleEleves& f = AFamille;
    // Only impTout brings in the students who are not extracted; a selection is looked up in a
    // table built as for the extraction.
    const bool tout = AChoix == TypeChoixDonneesImp::impTout;
    affichage.Initialiser(f.IdentFamillePourCumul, f.RangFamilleCourante, f.AfficherParCumul, tout);
    // Every heading unfolded for this table only (the user's set stays): a student under a
    // folded heading is printed too.
    affichage.DeployerToutesLesRubriques(false);
    TypeAffichageListeEtudiant element;
    if (AChoix == TypeChoixDonneesImp::impSelection) {
        const std::vector<uint32_t>& eleves = ASelection;
        // Each student once, in the order the list's selection gives, whatever the grouping.
        for (uint32_t eleve : eleves) {
            // Rank 0 means the student is not in the table; he is skipped without leaving a blank
            // row, as is a rank that turns out to be a heading.
            const uint32_t rang = affichage.RangDuNumero(eleve);
            if (rang == 0 || !affichage.GetElementDeRang(rang, true, element) || element.FNiveauCumul == NiveauEnteteRubrique)
                continue;
            AjouterLigneEleve(ATable, AEtudiants, element);
        }
        return;
    }
    // Read after the unfolding, since the rows under a folded heading would not be counted.
    const uint32_t n = affichage.NombreArticlesVisibles();
    AjouterRangsAffiches(affichage, n, element, [&](const QString& ATexte) { AjouterLigneRubrique(ATable, ATexte); },
                         [&] { AjouterLigneEleve(ATable, AEtudiants, element); });
}

} // namespace orv
