/*
 * Builds the confirmation boxes and keeps the settings used when a base holds none. A box with a
 * panel seeds EtatsBoitesConfirmation, has a local TConfirmation create its controls, shows it
 * through OzmMessage and copies the results out only on the accepting answer. The state array is
 * shared by all the boxes, so a result has to be read before the next box is shown. The settings
 * functions choose on each call between the base's TParametresUtilisateur and one process-wide
 * record.
 */
#include "presentation/confirmations/EcrConfi.h"

#include "presentation/confirmations/Messages.h"
#include "presentation/confirmations/internal/Confirmation.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/cours/ModeleCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/temps/ParametresTemps.h"
#include "controls/socle/MessageOzm.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesModelesCours.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QStringList>

#include <vector>

namespace orv {

namespace {

// The initialisers are the new user's values: ReinitialiserConfirmations restores them by
// assigning a fresh object, so a field added here needs its default here too.
struct TParametresConfirmation
{
    TEtatsBoitesConfirmation Etats{};
    bool ConfirmerMessages = true;
    bool ChoixCreationCoursAvecResidus = false;
    uint32_t IdentModeleCoursCourant = 0;
    TFiltreModeleCours Filtre;
};

TParametresConfirmation& ParametresConfirmation()
{
    // Built at the first call, so the record does not depend on the order in which static objects
    // of other units are constructed.
    static TParametresConfirmation p;
    return p;
}

TOzMMsgDlgType TypeBoite(bool AInformation)
{
    return AInformation ? TOzMMsgDlgType::MDTInformation : TOzMMsgDlgType::MDTConfirmation;
}

TOzMMsgDlgButtons BoutonsBoite(bool AInformation)
{
    return AInformation ? TOzMMsgDlgButtons(MDBOK) : TOzMMsgDlgButtons(MDBYes | MDBNo);
}

bool ReponseAcceptee(int32_t AResultat, bool AInformation)
{
    return AResultat == (AInformation ? mrOk : mrYes);
}

// Shows a built panel: the message and title are in it.
int32_t AfficherPanneau(TConfirmation& APanneau, bool AInformation)
{
    // The leading true shows the box whatever ConfirmerMessages says; that setting silences only
    // the boxes without a panel.
    return OzmMessage(true, QString(), QString(), TypeBoite(AInformation), BoutonsBoite(AInformation), &APanneau);
}

// The course templates offered: "none" first, then those the connected user may apply and sees.
struct TListeModeles
{
    // Noms and Numeros run in parallel: combo row i stands for template Numeros[i]. They must grow
    // together, since the row is the only way back to a number.
    QStringList Noms;
    std::vector<uint32_t> Numeros;
    int PositionCourante = 0;
};

TListeModeles ListerModelesProposes(TBaseXiOV& ABase)
{
    TListeModeles liste;
    // "None" goes in before any test, with number 0 at row 0, so the early return below still
    // gives the combo a usable row.
    liste.Noms << Txt_(u"SupConstAucun1");
    liste.Numeros.push_back(0);
    TBaseXiOV* base = &ABase;
    if (!base->XiModeleCours() || !base->RequetesModelesCours() || !base->XiCopieUtilisateur())
        return liste;
    TXiModeleCours& modeles = *base->XiModeleCours();
    // The setting keeps an ident while the lists work with numbers, hence the conversion; 0 means
    // no template and is not looked up.
    const uint32_t courant =
        IdentModeleCoursCourant(&ABase) == 0 ? 0 : modeles.IdentEnNumero(IdentModeleCoursCourant(&ABase));
    const uint32_t copie = base->XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
    for (uint32_t numero : base->RequetesModelesCours()->ListeModelesApplicablesParLUtilisateur(copie)) {
        TypeModeleCours modele;
        if (!ModeleCoursEstVisibleSelonFiltrage(ABase, numero) || !modeles.TryGet(numero, modele))
            continue;
        liste.Noms << modele.Nom;
        liste.Numeros.push_back(numero);
        // The position is that of the row just added: with visible templates 4 and 7 and 7
        // current, Numeros is {0, 4, 7} and the position 3 - 1 = 2. A current template that was
        // skipped above never gets here, which leaves row 0.
        if (courant != 0 && numero == courant)
            liste.PositionCourante = int(liste.Numeros.size()) - 1;
    }
    return liste;
}

} // namespace

TEtatsBoitesConfirmation& EtatsBoitesConfirmation()
{
    return ParametresConfirmation().Etats;
}

// The settings of the base handed in answer when it holds some; the values here stand for them
// otherwise.
bool ConfirmerMessages(const TBaseXiOV* ABase)
{
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(ABase);
    return p ? p->ConfirmerMessages() : ParametresConfirmation().ConfirmerMessages;
}

void DefinirConfirmerMessages(const TBaseXiOV* ABase, bool AValeur)
{
    // Writes where the getter reads: a base with its own settings leaves the shared record alone.
    // The lookup gives writable settings even from a const base.
    if (TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(ABase))
        p->SetConfirmerMessages(AValeur);
    else
        ParametresConfirmation().ConfirmerMessages = AValeur;
}

bool ChoixCreationCoursAvecResidus(const TBaseXiOV* ABase)
{
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(ABase);
    return p ? p->ChoixCreationCoursAvecResidus : ParametresConfirmation().ChoixCreationCoursAvecResidus;
}

void DefinirChoixCreationCoursAvecResidus(const TBaseXiOV* ABase, bool AValeur)
{
    if (TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(ABase))
        p->ChoixCreationCoursAvecResidus = AValeur;
    else
        ParametresConfirmation().ChoixCreationCoursAvecResidus = AValeur;
}

uint32_t IdentModeleCoursCourant(const TBaseXiOV* ABase)
{
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(ABase);
    return p ? p->IdentModeleCoursCourant() : ParametresConfirmation().IdentModeleCoursCourant;
}

// Takes the template's ident, not its number; passing a number would make ListerModelesProposes
// convert the wrong value.
void DefinirIdentModeleCoursCourant(const TBaseXiOV* ABase, uint32_t AIdent)
{
    if (TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(ABase))
        p->SetIdentModeleCoursCourant(AIdent);
    else
        ParametresConfirmation().IdentModeleCoursCourant = AIdent;
}

void DefinirFiltreModelesCours(TFiltreModeleCours AFiltre)
{
    ParametresConfirmation().Filtre = std::move(AFiltre);
}

bool ModeleCoursEstVisibleSelonFiltrage(const TBaseXiOV& ABase, uint32_t ANumeroModele)
{
    const TFiltreModeleCours& filtre = ParametresConfirmation().Filtre;
    // The empty test has to come first, as calling an empty std::function throws.
    return !filtre || filtre(ABase, ANumeroModele);
}

void ReinitialiserConfirmations()
{
    // This drops the template filter as well, so it has to be set again afterwards. The record is
    // assigned in place, so references from EtatsBoitesConfirmation stay valid.
    ParametresConfirmation() = TParametresConfirmation();
}

int32_t AfficherConfirmationAvecCase(const TBaseXiOV* ABase, const QString& AMessage, const QString& ATexteCase,
                                     bool AAvecCase, bool AForcer, bool& AEtatCase, const QString& ATitre,
                                     bool AInformation)
{
    // With the setting off and no AForcer, OzmMessage gets false and gives its default answer.
    // AEtatCase and the state array are not touched on this path.
    if (!AAvecCase)
        return OzmMessage(AForcer || ConfirmerMessages(ABase), AMessage, ATitre, TypeBoite(AInformation),
                          BoutonsBoite(AInformation));
    TConfirmation panneau;
    TListeCheckBox boites;
    // Unforced, the caller's value is ignored: AForcer false with AEtatCase true starts unticked.
    const bool depart = AForcer && AEtatCase;
    boites[0] = {ATexteCase, panneau.EvenementCheckBox(), depart};
    // The handler runs only on a click, so without this seed an untouched box would report what
    // the previous panel left in entry 1.
    EtatsBoitesConfirmation()[1] = depart;
    panneau.CreerPanelOZMMessageAvecCheckBox(ATitre, AMessage, LargeurPanelConfirmation, HauteurMinPanelConfirmation,
                                             HauteurMaxPanelConfirmation, false, false, 1, boites);
    const int32_t resultat = AfficherPanneau(panneau, AInformation);
    if (AForcer && ReponseAcceptee(resultat, AInformation))
        AEtatCase = EtatsBoitesConfirmation()[1];
    return resultat;
}

int32_t DemanderConfirmationAvecCase(const TBaseXiOV* ABase, const QString& AMessage, const QString& ATexteCase,
                                     bool AAvecCase, const QString& ATitre)
{
    // Only fills the reference parameter: unforced, it is neither read nor written.
    bool etat = false;
    return AfficherConfirmationAvecCase(ABase, AMessage, ATexteCase, AAvecCase, false, etat, ATitre, false);
}

int32_t DemanderConfirmationForceeAvecCase(const TBaseXiOV* ABase, const QString& AMessage, const QString& ATexteCase,
                                           bool AAvecCase)
{
    // Forced, this value is the starting state, hence unticked. The final one is lost with the
    // variable but stays in entry 1.
    bool etat = false;
    return AfficherConfirmationAvecCase(ABase, AMessage, ATexteCase, AAvecCase, true, etat, QString(), false);
}

int32_t AfficherInformationAvecCase(const TBaseXiOV* ABase, const QString& AMessage, const QString& ATexteCase,
                                    bool AAvecCase, bool AForcer, bool& AEtatCase, const QString& ATitre)
{
    return AfficherConfirmationAvecCase(ABase, AMessage, ATexteCase, AAvecCase, AForcer, AEtatCase, ATitre, true);
}

int32_t AfficherConfirmationAvecChoix(const TBaseXiOV* ABase, const QString& AMessage, const QString& ATexteCase1,
                                      const QString& ATexteCase2, bool AAvecCases, bool AForcer, bool ARadio,
                                      bool& AEtatCase1, bool& AEtatCase2, const QString& ATitre, bool AInformation)
{
    if (!AAvecCases)
        return OzmMessage(AForcer || ConfirmerMessages(ABase), AMessage, ATitre, TypeBoite(AInformation),
                          BoutonsBoite(AInformation));
    TConfirmation panneau;
    TListeCheckBox boites;
    // One handler serves both controls, since the Tag tells them apart. Check boxes change one
    // entry each; a radio click rewrites the pair.
    const TEvenementControle evenement = ARadio ? panneau.EvenementRadioButton() : panneau.EvenementCheckBox();
    const bool depart1 = AForcer && AEtatCase1;
    const bool depart2 = AForcer && AEtatCase2;
    boites[0] = {ATexteCase1, evenement, depart1};
    boites[1] = {ATexteCase2, evenement, depart2};
    // Both entries are seeded as given, so with ARadio the caller should pass at most one true.
    // Unforced, both start false and stay so until a click.
    EtatsBoitesConfirmation()[1] = depart1;
    EtatsBoitesConfirmation()[2] = depart2;
    panneau.CreerPanelOZMMessageAvecCheckBox(ATitre, AMessage, LargeurPanelConfirmation, HauteurMinPanelConfirmation,
                                             HauteurMaxPanelConfirmation, false, ARadio, 2, boites);
    const int32_t resultat = AfficherPanneau(panneau, AInformation);
    if (AForcer && ReponseAcceptee(resultat, AInformation)) {
        AEtatCase1 = EtatsBoitesConfirmation()[1];
        AEtatCase2 = EtatsBoitesConfirmation()[2];
    }
    return resultat;
}

int32_t DemanderConfirmationAvecModeleCours(TBaseXiOV& ABase, const QString& AMessage, uint32_t& ANumeroModele,
                                            bool& ASecondChoix, const QString& ATexteChoix1,
                                            const QString& ATexteChoix2, const QString& ATitre)
{
    TConfirmation panneau;
    TListeCheckBox boites;
    // One empty text is enough to drop both buttons: the panel is then told of 0 boxes.
    const bool avecChoix = !ATexteChoix1.isEmpty() && !ATexteChoix2.isEmpty();
    if (avecChoix) {
        const bool premier = ChoixCreationCoursAvecResidus(&ABase);
        boites[0] = {ATexteChoix1, panneau.EvenementRadioButton(), premier};
        boites[1] = {ATexteChoix2, panneau.EvenementRadioButton(), !premier};
        EtatsBoitesConfirmation()[1] = premier;
        EtatsBoitesConfirmation()[2] = !premier;
    }
    const TListeModeles modeles = ListerModelesProposes(ABase);
    // Seeded like the box states: if the user leaves the combo alone, a yes takes the current
    // template again.
    panneau.FItemIndex = modeles.PositionCourante;
    panneau.CreerPanelOZMMessageAvecCheckBoxEtComboBox(
        ATitre, AMessage, LargeurPanelConfirmation, HauteurMinPanelConfirmation, HauteurMaxPanelConfirmation, false,
        true, avecChoix, avecChoix ? 2 : 0, boites, modeles.Noms, modeles.PositionCourante,
        LoadResString(RS_EcrConfiEnUtilisantModeleCours), panneau.EvenementComboBox());
    const int32_t resultat = AfficherPanneau(panneau, false);
    if (resultat != mrYes)
        return resultat;
    // Without choices entry 2 may still hold an earlier panel's state, so avecChoix has to be
    // tested first.
    ASecondChoix = avecChoix && EtatsBoitesConfirmation()[2];
    if (avecChoix)
        DefinirChoixCreationCoursAvecResidus(&ABase, !ASecondChoix);
    // Row 0 is "none", and the lower bound also rejects the -1 Qt gives for a combo without
    // selection.
    if (panneau.FItemIndex > 0 && size_t(panneau.FItemIndex) < modeles.Numeros.size()) {
        ANumeroModele = modeles.Numeros[size_t(panneau.FItemIndex)];
        TypeModeleCours modele;
        const bool lu = ABase.XiModeleCours() && ABase.XiModeleCours()->TryGet(ANumeroModele, modele);
        // Back from number to ident for the setting; a template that cannot be read stores 0, no
        // current template.
        DefinirIdentModeleCoursCourant(&ABase, lu ? modele.Ident : 0);
    }
    return resultat;
}

int32_t ConfirmerSortiePromotion(TBaseXiOV& ABase, TDateTime& ADate, bool& ASortir, const QString& ATitre)
{
    TConfirmation panneau;
    // Lets a date field nobody edits give back the caller's date.
    panneau.FDateChoisie = ADate;
    TListeCheckBoxAvecComboDate boites;
    boites[0].Texte = LoadResString(RS_SortirDeLaPromo);
    boites[0].Event = panneau.EvenementRadioButton();
    boites[0].Checked = ASortir;
    boites[0].AvecComboDate = true;
    boites[0].Date = ADate;
    if (const TParametresTemps* temps = ABase.ParametresTemps()) {
        boites[0].MinDate = temps->PremiereDate();
        boites[0].MaxDate = temps->DerniereDateCorrecte();
    }
    boites[0].EventComboDate = panneau.EvenementDateEdit();
    boites[1].Texte = LoadResString(RS_SortirDefinitivement);
    boites[1].Event = panneau.EvenementRadioButton();
    boites[1].Checked = !ASortir;
    // Exactly one of the two entries starts true: ASortir false gives entry 1 false and entry 2
    // true.
    EtatsBoitesConfirmation()[1] = ASortir;
    EtatsBoitesConfirmation()[2] = !ASortir;
    panneau.CreerPanelOZMMessageAvecCheckBoxEtComboDateAssocie(ATitre, LoadResString(RS_ConfirmezVousQue),
                                                               LargeurPanelConfirmation, HauteurMinPanelConfirmation,
                                                               HauteurMaxPanelConfirmation, false, true, true, 2, boites);
    const int32_t resultat = AfficherPanneau(panneau, false);
    if (resultat != mrYes)
        return resultat;
    ASortir = EtatsBoitesConfirmation()[1];
    // A date edited before switching to the second choice is dropped, and ADate keeps its value.
    if (ASortir)
        ADate = panneau.FDateChoisie;
    return resultat;
}

} // namespace orv
