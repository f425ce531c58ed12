/*
 * Lets the menu commands run without windows, a base or a printer, by putting one object behind
 * all eight interfaces they call. A test sets the answers, builds an environment that points back
 * to the object, runs a command, then compares the recorded lines with those it expects. As the
 * interfaces share a single list, the order of calls between two collaborators can be checked too.
 * Actions leave a line, whereas most plain questions are answered silently, so an empty list means
 * no action and not that nothing was asked.
 */
#pragma once
// A spy standing for every collaborator of the menu commands: each call is written to Appels as
// a short line, and the answers are the fields below (tests and the benchmark set them).

#include "display/menus/commandes/EnvironnementCommandesMenus.h"
#include "display/menus/commandes/IContexteCommandesMenus.h"
#include "display/menus/commandes/IDialoguesCommandesMenus.h"
#include "display/menus/commandes/IExtractionMenus.h"
#include "display/menus/commandes/IFichiersBaseMenus.h"
#include "display/menus/commandes/IImpressionPublicationMenus.h"
#include "display/menus/commandes/IOperationsCoursMenus.h"
#include "display/menus/commandes/IOperationsListesMenus.h"

#include <QHash>
#include <QMap>
#include <QStringList>

#include <stdexcept>

namespace orv::test {

// Enumerated values are recorded as their integers, so inserting an enumerator before others
// changes the expected lines of the tests that use them.
class TEspionCommandesMenus : public IContexteCommandesMenus,
                              public IDialoguesCommandesMenus,
                              public IFichiersBaseMenus,
                              public IImpressionMenus,
                              public IPublicationMenus,
                              public IExtractionMenus,
                              public IOperationsCoursMenus,
                              public IOperationsListesMenus
{
public:
    // ---- answers
    bool SaisieOuverte = false;
    QString Affichage;                   // the identifier at level 2
    QString Onglet = QStringLiteral("COURS");
    bool Planning = false;
    bool Services = false;
    bool SuiviApprentissage = false;
    bool AvecListe = true;
    TypeGenreListe Genre = TypeGenreListe::GL_Aucune;
    bool EnContexteCours = false;
    bool EnContexteEleve = false;
    // A genre with no entry reads as an empty selection.
    QMap<TypeGenreListe, TListeNumeros> Selections;
    // Held apart from Selections: setting one does not fill the other, so a test of a command that
    // reads both has to set both.
    QMap<TypeGenreListe, TListeRessourcesMenus> Ressources;
    QList<int32_t> Protegees;            // numbers of the protected resources
    bool Consultation = false;
    bool CentreApprentissage = false;
    bool DroitCours = true;
    bool TriMatiere = false;
    QString Recente;
    // False plays a cancelled open dialog.
    bool FichierChoisi = false;
    QString Fichier = QStringLiteral("/bases/choisie.orv");
    // Copy of the last request made to the open dialog, kept even when the dialog is cancelled.
    TDemandeOuvertureBase DerniereDemande;
    bool ImpressionLeve = false;
    bool RepertoireOk = true;
    bool AccessibleLeve = false;
    // The same answer goes to every message box. The default lets confirmations pass; a test of a
    // refusal sets another value.
    int32_t Reponse = mrYes;
    // Shared by ChoisirValeur and ChoisirMatiere; left empty, it plays a dialog closed without a
    // choice.
    std::optional<int32_t> Valeur;
    std::optional<TChoixSalles> Salles;
    // Shared by SaisirEffectif and SaisirNombre, with empty again meaning no answer.
    std::optional<int32_t> Nombre;
    std::optional<QColor> Couleur;
    std::optional<int32_t> NombreInterruption; // steps done before the user interrupts
    TListeNumeros Cours;
    TListeNumeros CoursAvecFils;
    std::optional<int32_t> SeancesCommunes;
    int32_t GenreDuCours = 0;
    QHash<int32_t, int32_t> Calendriers; // resource number -> calendar (absent: no such resource)
    // Number given to the next duplicated class, then incremented. Set to 0, it makes the next
    // duplication answer 0, which the class duplication command takes as a failure.
    int32_t ProchaineCopie = 1000;
    // Returned by ModifierBooleen as what could not be changed; a non-empty text makes the SMS
    // reception command show its alert.
    QString NonModifies;
    std::optional<TRegroupementSousPere> Regroupement;
    bool CoursNonPlace = false;
    bool UnSeulService = true;
    // Written by the spy itself and read by the tests. It is a flag and not a counter, so one
    // resume ends the suspension however many times it was asked for.
    bool InactiviteSuspendue = false;
    // Last state given to ActiverPourImpression, which shows whether the window is usable again
    // after a print that raised.
    bool FenetreActive = true;

    // Lines in call order. Nothing here empties the list, so a test that runs several commands
    // clears it between them when it wants them apart.
    QStringList Appels;

    // Each this converts to the interface its field points to. The environment holds plain
    // pointers, so the spy must outlive it, and an environment taken from one spy does not follow
    // a copy of that spy.
    TEnvironnementCommandesMenus Environnement()
    {
        return TEnvironnementCommandesMenus{this, this, this, this, this, this, this, this};
    }

    // Numbers 3 and 5 give "3,5"; an empty list gives an empty text, which is why most callers put
    // brackets around it.
    static QString Texte(const TListeNumeros& ANumeros)
    {
        QStringList t;
        for (int32_t n : ANumeros)
            t << QString::number(n);
        return t.join(QLatin1Char(','));
    }
    // Each resource is written as genre:number, since the number alone would not show which genre
    // was passed.
    static QString Texte(const TListeRessourcesMenus& ARessources)
    {
        QStringList t;
        for (const TRessourceMenus& r : ARessources)
            t << QStringLiteral("%1:%2").arg(static_cast<int>(r.Genre)).arg(r.Numero);
        return t.join(QLatin1Char(','));
    }
    void Noter(const QString& A) { Appels << A; }

    // ---- IContexteCommandesMenus
    bool TerminerSaisieDynamique() override
    {
        // Reading the answer also ends the input, so a second call answers false. No line is
        // written, which lets a test expect an empty list from a command stopped by this guard.
        const bool ouverte = SaisieOuverte;
        SaisieOuverte = false;
        return ouverte;
    }
    void SuspendreInactivite() override { InactiviteSuspendue = true; Noter(QStringLiteral("Suspendre")); }
    void ReprendreInactivite() override { InactiviteSuspendue = false; Noter(QStringLiteral("Reprendre")); }
    // Other levels answer an empty identifier, so a command that asks for the wrong level does not
    // see Affichage.
    QString IdentifiantAffichage(int32_t ANiveau) override { return ANiveau == 2 ? Affichage : QString(); }
    QString IdentifiantOngletCourant() override { return Onglet; }
    bool AffichagePlanning() override { return Planning; }
    bool AffichageServices() override { return Services; }
    bool AffichageSuiviHebdoApprentissage() override { return SuiviApprentissage; }
    bool AffichageAvecListe() override { return AvecListe; }
    TypeGenreListe GenreListeCourante() override { return Genre; }
    bool ContexteCours() override { return EnContexteCours; }
    bool ContexteEleve() override { return EnContexteEleve; }
    TListeNumeros Selection(TypeGenreListe AGenre) override { return Selections.value(AGenre); }
    void DefinirSelection(TypeGenreListe AGenre, const TListeNumeros& A) override
    {
        // Stored as well as noted, so a later Selection call reads back what the command has just
        // set.
        Selections[AGenre] = A;
        Noter(QStringLiteral("Selection %1 %2").arg(static_cast<int>(AGenre)).arg(Texte(A)));
    }
    TListeRessourcesMenus RessourcesSelectionnees(TypeGenreListe AGenre) override { return Ressources.value(AGenre); }
    // Matched on the number alone: two resources of different genres with the same number are both
    // protected.
    bool RessourceProtegeePourUtilisateur(const TRessourceMenus& A) override { return Protegees.contains(A.Numero); }
    bool ModeConsultation() override { return Consultation; }
    bool ModeCentreApprentissage() override { return CentreApprentissage; }
    bool DroitModificationCours() override { return DroitCours; }
    bool TriCoursParMatiere() override { return TriMatiere; }
    void MettreAJourLignes(TypeGenreListe AGenre) override
    {
        Noter(QStringLiteral("Lignes %1").arg(static_cast<int>(AGenre)));
    }
    void ActualiserListe() override { Noter(QStringLiteral("ActualiserListe")); }
    void FocusSurListeCourante() override { Noter(QStringLiteral("Focus")); }
    void ActualiserAffichageCourant() override { Noter(QStringLiteral("ActualiserAffichage")); }
    void MettreAJourObjetDomaine() override { Noter(QStringLiteral("ObjetDomaine")); }
    void FermerFenetrePrincipale() override { Noter(QStringLiteral("Fermer")); }
    void ActiverPourImpression(bool A) override
    {
        FenetreActive = A;
        // The bool is written as 1 or 0, as in the other lines that end with a flag.
        Noter(QStringLiteral("Activer %1").arg(A));
    }

    // ---- IDialoguesCommandesMenus
    int32_t Message(const QString& ACle, const QString& ACleTitre, TOzMMsgDlgType, TOzMMsgDlgButtons, bool AToujours,
                    const QString& ASuite) override
    {
        // The first three texts are filled in together and the flag last, giving for instance
        // "Message key|title| ?|1". The box's type and buttons are not recorded, so a test cannot
        // check them here.
        Noter(QStringLiteral("Message %1|%2|%3|%4").arg(ACle, ACleTitre, ASuite).arg(AToujours));
        return Reponse;
    }
    void AvecPatience(const QString& ACle, const std::function<void()>& ATravail) override
    {
        Noter(QStringLiteral("Patience %1").arg(ACle));
        // Runs at once and inside the call, so the lines written by the work follow the Patience
        // line, and an exception from the work reaches the command.
        ATravail();
    }
    void AvecProgression(const QString& ACle, int32_t ANombre, const std::function<void(int32_t)>& APas) override
    {
        // Notes the number of steps asked for, not the number done.
        Noter(QStringLiteral("Progression %1 %2").arg(ACle).arg(ANombre));
        for (int32_t i = 0; i < ANombre; ++i) {
            // With 5 steps and an interruption set at 2, steps 0 and 1 run and the loop stops
            // before step 2. A value of 0 runs none, and no value runs them all.
            if (NombreInterruption && i >= *NombreInterruption)
                break;
            APas(i);
        }
    }
    std::optional<int32_t> ChoisirValeur(TypeChoixSelection AChoix, const QString& ATitre) override
    {
        Noter(QStringLiteral("ChoisirValeur %1 %2").arg(static_cast<int>(AChoix)).arg(ATitre));
        return Valeur;
    }
    std::optional<TChoixSalles> ChoisirSalles() override
    {
        Noter(QStringLiteral("ChoisirSalles"));
        return Salles;
    }
    std::optional<int32_t> ChoisirMatiere() override
    {
        Noter(QStringLiteral("ChoisirMatiere"));
        return Valeur;
    }
    std::optional<int32_t> SaisirEffectif() override
    {
        Noter(QStringLiteral("SaisirEffectif"));
        return Nombre;
    }
    std::optional<int32_t> SaisirNombre(const QString& ATitre, const QString& ALibelle, std::optional<int32_t> APropose,
                                        int32_t AMaximum) override
    {
        // A dash stands for no proposed value, which keeps it distinct from a proposed 0.
        Noter(QStringLiteral("SaisirNombre %1 %2 %3 %4")
                  .arg(ATitre, ALibelle, APropose ? QString::number(*APropose) : QStringLiteral("-"))
                  .arg(AMaximum));
        return Nombre;
    }
    std::optional<QColor> ChoisirCouleur(const QColor& ADepart) override
    {
        // QColor::name gives the #rrggbb form, so pure red is written #ff0000 and transparency
        // does not show.
        Noter(QStringLiteral("ChoisirCouleur %1").arg(ADepart.name()));
        return Couleur;
    }
    void AfficherAPropos() override { Noter(QStringLiteral("APropos")); }
    void AfficherPagesHTML() override { Noter(QStringLiteral("PagesHTML")); }
    void AfficherApport(std::optional<TypeSaisieApport> AGenre) override
    {
        // The dash tells a dialog opened without a genre from one opened with the enumerator of
        // value 0.
        Noter(QStringLiteral("Apport %1").arg(AGenre ? QString::number(static_cast<int>(*AGenre)) : QStringLiteral("-")));
    }
    void AfficherCursusParPeriode(const TListeRessourcesMenus& A, int32_t ACalendrier) override
    {
        Noter(QStringLiteral("CursusParPeriode %1 %2").arg(Texte(A)).arg(ACalendrier));
    }

    // ---- IFichiersBaseMenus
    QString BaseRecente() override { return Recente; }
    // The closing slash is part of the answer; the file tests expect the wildcard to come directly
    // after it.
    QString DossierExemples() override { return QStringLiteral("/programme/Exemples/"); }
    // One key has a real translation, so that the dialog's filter can be checked; the others come
    // back unchanged and stay recognizable in the lines.
    QString Traduire(const QString& ACle) override { return ACle == QLatin1String("EcranSupBases") ? QStringLiteral("Bases") : ACle; }
    bool ChoisirFichier(const TDemandeOuvertureBase& ADemande, QString& AFichier) override
    {
        DerniereDemande = ADemande;
        // The flag is read while the dialog is being asked for, so the line shows whether the idle
        // pass was suspended at that moment.
        Noter(QStringLiteral("ChoisirFichier suspendue=%1").arg(InactiviteSuspendue));
        // On a cancel the caller's variable is left as it was, so a command has to look at the
        // result before using the file.
        if (FichierChoisi)
            AFichier = Fichier;
        return FichierChoisi;
    }
    void OuvrirBaseDansInterface(const QString& A) override { Noter(QStringLiteral("Ouvrir %1").arg(A)); }
    void DemanderEtCreerBase() override { Noter(QStringLiteral("CreerBase")); }
    void EnregistrerBaseCourante() override { Noter(QStringLiteral("Enregistrer")); }
    void EnregistrerBaseSous() override { Noter(QStringLiteral("EnregistrerSous")); }
    void DemanderEtCopierBase() override { Noter(QStringLiteral("CopierBase")); }

    // ---- IImpressionMenus, IPublicationMenus
    void ImprimerAffichageCourant() override
    {
        // Noted before the throw, so that the attempt remains visible when the print fails.
        Noter(QStringLiteral("Imprimer"));
        if (ImpressionLeve)
            throw std::runtime_error("imprimante");
    }
    // The path's steps are joined with slashes: SPECIAL then FEUILLEPRESENCE gives "Entree
    // SPECIAL/FEUILLEPRESENCE".
    void OuvrirEntree(const QStringList& AChemin) override { Noter(QStringLiteral("Entree %1").arg(AChemin.join(QLatin1Char('/')))); }
    bool RepertoireDisponible() override { return RepertoireOk; }
    void PreparerRepertoire(bool AGarder) override { Noter(QStringLiteral("Preparer %1").arg(AGarder)); }
    void OuvrirCommandeSMS() override { Noter(QStringLiteral("CommandeSMS")); }

    // ---- IExtractionMenus
    void OuvrirDialogue(TypeDialogueExtraction A) override { Noter(QStringLiteral("Dialogue %1").arg(static_cast<int>(A))); }
    void Extraire(TypeCibleExtraction A, int32_t AMode) override
    {
        Noter(QStringLiteral("Extraire %1 %2").arg(static_cast<int>(A)).arg(AMode));
    }
    void ExtraireCours(TypeSourceCoursExtraits A, int32_t AMode) override
    {
        Noter(QStringLiteral("ExtraireCours %1 %2").arg(static_cast<int>(A)).arg(AMode));
    }
    void ExtraireElevesPresents() override { Noter(QStringLiteral("ElevesPresents")); }
    void ExtraireEnseignantsMaxT1(bool A) override { Noter(QStringLiteral("MaxT1 %1").arg(A)); }
    void ExtraireRessourcesDeSelection(bool A) override { Noter(QStringLiteral("RessourcesDeSelection %1").arg(A)); }
    void ExtraireRessourcesOccupeesPlusDe100() override { Noter(QStringLiteral("Occupees")); }
    void NommerFamille(int32_t A) override { Noter(QStringLiteral("NommerFamille %1").arg(A)); }
    void ChoisirFamille(int32_t A) override { Noter(QStringLiteral("ChoisirFamille %1").arg(A)); }

    // ---- IOperationsCoursMenus
    TListeNumeros CoursFiche(bool AAvecFils) override { return AAvecFils ? CoursAvecFils : Cours; }
    QString TexteDomaineFiche() override { return QStringLiteral(" ?"); }
    // Answers the field whatever courses are passed; nothing is worked out from the list.
    std::optional<int32_t> NombreSeancesCommun(const TListeNumeros&) override { return SeancesCommunes; }
    int32_t GenreCours(int32_t) override { return GenreDuCours; }
    // Two interfaces have an Executer, told apart by the type of their argument. The word Cours
    // here and Liste in the other keep equal integers from being confused.
    void Executer(TypeOperationCours A) override { Noter(QStringLiteral("Cours %1").arg(static_cast<int>(A))); }
    void Modifier(TypeProprieteCours A, const TListeNumeros& ACours, int32_t AValeur) override
    {
        Noter(QStringLiteral("Modifier %1 [%2] %3").arg(static_cast<int>(A)).arg(Texte(ACours)).arg(AValeur));
    }
    void ModifierProprietesPlacement(const TListeNumeros& ACours, bool AVariable, int32_t AMode) override
    {
        Noter(QStringLiteral("Placement [%1] %2 %3").arg(Texte(ACours)).arg(AVariable).arg(AMode));
    }
    void AjouterSeance(int32_t A) override { Noter(QStringLiteral("AjouterSeance %1").arg(A)); }
    void RemplacerRessources(const TListeRessourcesMenus& A, bool ARemplacer) override
    {
        Noter(QStringLiteral("Remplacer [%1] %2").arg(Texte(A)).arg(ARemplacer));
    }
    void CreerCoursParRessource(const TListeRessourcesMenus& A) override
    {
        Noter(QStringLiteral("CreerParRessource [%1]").arg(Texte(A)));
    }
    void RechargerFiche(const TListeNumeros& A) override { Noter(QStringLiteral("Recharger [%1]").arg(Texte(A))); }
    void TrierCours() override { Noter(QStringLiteral("TrierCours")); }
    std::optional<TRegroupementSousPere> RegrouperSousPere(const TListeNumeros& ACours) override
    {
        Noter(QStringLiteral("RegrouperSousPere [%1]").arg(Texte(ACours)));
        // An empty Regroupement, the default, plays a grouping that gave no result.
        return Regroupement;
    }
    bool FicheAvecCoursNonPlace() override { return CoursNonPlace; }
    bool AfficherDetailService(const TListeNumeros& ACours) override
    {
        Noter(QStringLiteral("DetailService [%1]").arg(Texte(ACours)));
        return UnSeulService;
    }

    // ---- IOperationsListesMenus
    QString ModifierBooleen(TypeProprieteRessource A, TypeGenreListe AGenre, const TListeNumeros& ASelection,
                            const TListeRessourcesMenus& ARessources, bool AValeur) override
    {
        // Both lists are in brackets, so an empty one shows as [] and a command that sent no
        // resources can be told from one that sent some.
        Noter(QStringLiteral("Booleen %1 %2 [%3] [%4] %5")
                  .arg(static_cast<int>(A))
                  .arg(static_cast<int>(AGenre))
                  .arg(Texte(ASelection), Texte(ARessources))
                  .arg(AValeur));
        return NonModifies;
    }
    void RendreTousVisibles(TypeGenreListe A) override { Noter(QStringLiteral("TousVisibles %1").arg(static_cast<int>(A))); }
    void ActualiserApresChangementVisibilite() override { Noter(QStringLiteral("ApresVisibilite")); }
    void Trier(TypeGenreListe A) override { Noter(QStringLiteral("Trier %1").arg(static_cast<int>(A))); }
    void Executer(TypeOperationListe A) override { Noter(QStringLiteral("Liste %1").arg(static_cast<int>(A))); }
    // Fixed, so a command that offers the current colour to the colour dialog leaves
    // "ChoisirCouleur #ff0000".
    QColor CouleurMatiereCourante() override { return QColor(Qt::red); }
    void AffecterCouleurMatieres(const TListeNumeros& A, const QColor& C) override
    {
        Noter(QStringLiteral("Couleur [%1] %2").arg(Texte(A), C.name()));
    }
    std::optional<int32_t> Calendrier(const TRessourceMenus& A) override
    {
        // Looked up by number alone. An absent number gives no value, which differs from a
        // calendar numbered 0.
        const auto i = Calendriers.constFind(A.Numero);
        return i == Calendriers.constEnd() ? std::nullopt : std::optional<int32_t>(*i);
    }
    int32_t DupliquerClasse(const TRessourceMenus& A) override
    {
        Noter(QStringLiteral("Dupliquer %1").arg(A.Numero));
        // Returns the current number, then moves on: from the default, successive copies are 1000,
        // 1001, 1002.
        return ProchaineCopie++;
    }
    void AffecterApportHebdomadaire() override { Noter(QStringLiteral("ApportHebdo")); }
    void ModifierAccessibleALaReservation(const TListeNumeros& A, bool AAccessible) override
    {
        Noter(QStringLiteral("Accessible [%1] %2").arg(Texte(A)).arg(AAccessible));
        // The line is already written when this throws, so a test sees which call was refused.
        if (AccessibleLeve)
            throw std::runtime_error("refus");
    }
    // This line and the Restaurer one let a test check that a bulk change happens between the two.
    void MemoriserCourants() override { Noter(QStringLiteral("Memoriser")); }
    void RestaurerCourants() override { Noter(QStringLiteral("Restaurer")); }
};

} // namespace orv::test
