#include "screens/impression/listes/TableImpressionProfesseur.h"
#include "screens/impression/listes/RangsAffichesImpression.h"

#include "controls/socle/Skin.h"
#include "presentation/colonnes/JeuxColonnes.h"
#include "printing/listes/DecompteImp.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "values/temps/CustomTime.h"


namespace orv {

using CP = TypeColonneProf;

QString NomColonneProfesseur(TypeColonneProf AColonne)
{
    const TypeJeuColonnes* jeu = JeuColonnesDeListe(TypeEnumereListe::ListeAffichageProf);
    const size_t i = size_t(AColonne);
    return jeu && i < jeu->Colonnes.size() ? QString::fromLatin1(jeu->Colonnes[i].Nom) : QString();
}

TypeColonneProf ColonneProfesseurDeNom(const QString& ANom)
{
    return IndiceColonneProfesseur(ANom);
}

uint32_t CouleurEcartAnnuel(double AEcartCentiemes, int32_t AApportAnnuelCentiemes)
{
    if (AEcartCentiemes > 0)
        return KCouleurEcartPositif;
    if (AEcartCentiemes == 0 && AApportAnnuelCentiemes > 0)
        return KCouleurEcartNul;
    return KCouleurEcartAutre;
}

void ViderLigneImpressionProfesseur(TypeImpressionProfesseur& ALigne)
{
    ViderGardantNumero(ALigne);
}

void AjouterLigneRubriqueProfesseur(TTableImpressionProfesseur& ATable, const QString& ATexte)
{
    ATable.CreerRubrique(TypeMarqueurProfesseur::LigneRubrique, uint32_t(CouleurClaireSkinCourant()), ATexte);
}

void AjouterLigneRessourceProfesseur(TTableImpressionProfesseur& ATable, const TypeAffichageListeProfesseur& E,
                                     const TOptionsLignesProfesseur& AOptions)
{
    TypeImpressionProfesseur& l = ATable.NouvelleLigne(TypeMarqueurProfesseur::LigneRessource);
    const TypeRessource& p = E.Professeur;
    // The identity, printed from every display.
    l.StrCiv = E.Civilite;
    l.StrCode = p.Code.trimmed();
    l.StrNom = p.Nom;
    l.StrPrenom = p.Prenom;
    l.StrJourDePresence = E.StrNbJoursPresence;
    l.StrPonderation = E.Ponderation;
    l.StrProprietaire = E.NomProprietaire;
    l.StrProfil = E.ProfilUtilisateur;
    l.StrIdentifiant = p.Identifiant.trimmed();
    l.StrIdentifiantConnexion = p.IdentifiantConnexion.trimmed();
    l.StrIdentifiantCAS = p.IdentifiantCAS.trimmed();
    if (!AOptions.Presence) {
        // The password as the list shows it, masked: a print never carries it in clear.
        l.StrMotDePasse = E.MotDePasse;
        l.StrFamille = E.Rubriques;
        l.StrEmail = p.Email;
        if (AOptions.Occupation) {
            if (AOptions.ModeCFA && AOptions.TextesPeriode) {
                const TTextesPeriodeImpressionCFA t = AOptions.TextesPeriode(E.Numero);
                l.StrT1Periode = t[0];
                l.StrT2ThPeriode = t[1];
                l.StrT2Real = t[2];
                l.StrT3RealPeriode = t[3];
            }
            l.StrMHJ = E.MaxHeuresJour;
            l.StrMHH = E.MaxHeuresHebdo;
            l.StrApportAnnuel = E.ApportAnnuel;
            l.StrOccAnnuel = E.OccAnnuelle;
            l.StrOccPonderee = E.TotalOccupation;
            l.StrOccPeriode = E.OccupationPeriodique;
            l.StrEcartAnnuel = E.EcartAnnuel;
            // The gap of the teacher's record, whichever columns the table computed.
            const double ecart = double(TCustomTime::MinuteToCentihour(p.OccupationPondere1) - p.QuotiteService);
            l.ColorFontEcart = CouleurEcartAnnuel(ecart, p.QuotiteService);
        }
        l.StrMatiere = E.Matieres;
        l.StrJourParAnMax = E.JoursParAnMaximum;
        l.StrJourParSemaine = E.JoursParSemaineMaximum;
        l.StrDemiJourParSem = E.DemiJoursParSemaineMaximum;
        l.BVisible = E.Visible;
        if (E.Visible)
            l.StrVisible = TxtOuDefaut(u"EcrImpMatiereListeEstImprimable", QStringLiteral("Visible"));
        l.BEstPublie = p.EstPublie;
        l.StrDiplomes = E.Promotions;
        l.BAvecSMS = p.AvecReceptionSMS;
    }
    ATable.Creer();
}

void RemplirTableImpressionProfesseur(TTableImpressionProfesseur& ATable, const TContexteListesRessources& AContexte,
                                      const TReglagesListeProfesseurs& R, const TOptionsLignesProfesseur& AOptions,
                                      const TSelectionListeImpression& ASelection, TypeChoixDonneesImp AChoix,
                                      const TEnsembleColonnesLignes& AVisibles)
{
    TEnsembleColonnesLignes visibles = AVisibles;
    visibles.Inclure(int32_t(R.ColonneTri));
    visibles.Inclure(int32_t(CP::ColProfNom));
    // The identity cells are filled whichever columns are printed.
    for (CP c : {CP::ColProfCivilite, CP::ColProfNbJoursPresent, CP::ColProfPond, CP::ColProfProprietaire, CP::ColProfProfil})
        visibles.Inclure(int32_t(c));
    TAffichageListeProfesseur affichage(R.ColonneTri, visibles, AContexte);
    const bool tout = AChoix == TypeChoixDonneesImp::impTout;
    const bool selection = AChoix == TypeChoixDonneesImp::impSelection;
    affichage.Initialiser(R.IdentFamillePourCumul, R.RangFamilleCourante, R.AfficherParCumul, tout || selection, 0);
    // Every heading unfolded for this table only (the user's set stays).
    affichage.DeployerToutesLesRubriques(false);
    TypeAffichageListeProfesseur element;
    const uint32_t n = affichage.NombreArticlesVisibles();
    if (selection) {
        // Under family totals a teacher under two headings is printed under those he is
        // selected in; his relations stand for the rows the family selection does not name.
        if (R.AfficherParCumul)
            affichage.SetSelectionSelonRelationFamille(ASelection.ParFamille.get(), ASelection.Relations, false);
        else
            affichage.SetSelectionSelonProfesseurs(ASelection.Ressources);
        AjouterRangsSelectionnes(affichage, element, [&] { AjouterLigneRessourceProfesseur(ATable, element, AOptions); });
        return;
    }
    AjouterRangsAffiches(affichage, n, element, [&](const QString& ATexte) { AjouterLigneRubriqueProfesseur(ATable, ATexte); },
                         [&] { AjouterLigneRessourceProfesseur(ATable, element, AOptions); });
}

} // namespace orv
