/*
 * Holds the helpers common to the screens' worlds: session access, messages, in-place text entry,
 * display refresh, and the lists' family settings. They keep no state of their own and forward to
 * the session, the dialogues or the settings passed in. The settings pointer may be null: readings
 * then answer false or 0, and writings do nothing.
 */
#include "app/mondes/hote/HoteEcranProgramme.h"

#include "business/relations/AccesUtilisateur.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "display/moteur/RafraichirAffichage.h"
#include "display/parametres/OuvertureFenetresParametres.h"
#include "display/principal/BoutonOeil.h"
#include "platform/rtl/Exception.h"
#include "users/parametres/EtatSession.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QApplication>

namespace orv::hote {

TypeAcces AccesSession()
{
    // A connection that may only consult makes every screen read only, whatever the list's own
    // access says.
    if (ModeAcces() == ModeAccesConsultation)
        return TypeAcces::Consultation;
    return AccesUtilisateurCourant();
}

// Throws on every call, so control never comes back to the caller.
void AucuneBaseOuverte()
{
    throw Exception(QStringLiteral("Aucune base n'est ouverte."));
}

void Bip()
{
    QApplication::beep();
}

void Message(const QString& AMessage, const QString& ATitre)
{
    (void)OzmMessage(true, AMessage, ATitre, TOzMMsgDlgType::MDTAlerte, MDBOK);
}

// True means go on. A user who turned confirmations off gets true with no box shown, while null
// settings still ask the question.
bool Confirmer(const TParametresUtilisateur* AParametres, const QString& AQuestion)
{
    if (AParametres && !AParametres->ConfirmerMessages())
        return true;
    // Only mrYes counts as agreement; a box ended by any other result refuses.
    return OzmMessage(true, AQuestion, QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) == mrYes;
}

bool SaisirTexte(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t ALongueurMax, bool AObligatoire,
                 TypeToucheDeValidation& AToucheFinale, QString& ATexte)
{
    return SaisirTexteDansCellule(AListe, ACol, ARow, ALongueurMax, true, AObligatoire, nullptr, AToucheFinale, ATexte);
}

void RafraichirAffichageCourant(bool AAvecListePrimaire)
{
    // The orv:: prefix is required: inside hote the name finds this one-parameter function first
    // and hides the two-parameter one, so the call would not compile.
    orv::RafraichirAffichageCourant(false, AAvecListePrimaire);
}

bool CumulListe(const TParametresUtilisateur* AParametres, TypeGenreFamilles AGenre)
{
    return AParametres && AParametres->GetAffichageParCumulFamilleCourante(AGenre);
}

void DefinirCumulListe(TParametresUtilisateur* AParametres, TypeGenreFamilles AGenre, bool ACumul)
{
    if (AParametres)
        AParametres->SetAffichageParCumulFamilleCourante(AGenre, ACumul);
}

// A 0 can mean either that there are no settings or that 0 is what they hold; the caller cannot
// tell them apart.
uint32_t FamilleCumulListe(const TParametresUtilisateur* AParametres, TypeGenreFamilles AGenre)
{
    return AParametres ? AParametres->GetIdentFamillePourCumul(AGenre) : 0;
}

void DefinirFamilleCumulListe(TParametresUtilisateur* AParametres, TypeGenreFamilles AGenre, uint32_t AIdent)
{
    if (AParametres)
        AParametres->SetIdentFamillePourCumul(AGenre, AIdent);
}

uint32_t RangFamilleListe(const TParametresUtilisateur* AParametres, TypeGenreFamilles AGenre)
{
    return AParametres ? AParametres->GetRangFamilleCourante(AGenre) : 0;
}

// Replaces the list's eye button in the caller's holder. The button keeps the settings pointer and
// the list it is given, and its click action opens the display page of the preferences.
void CreerBoutonOeilListe(TParametresUtilisateur* AParametres, Possede<TBoutonOeil>& AOeil, TSXSkinListe& AListe,
                          int32_t AAffichage, std::function<void()> ASurFiltrageModifie)
{
    // Releasing first destroys the old button before the new one is built on the same list, and
    // leaves the holder empty when there are no settings.
    AOeil.reset();
    if (!AParametres)
        return;
    AOeil = FairePossede<TBoutonOeil>(
        &AListe, AParametres, AAffichage,
        [] { OuvrirFenetrePreferences(QStringLiteral("PRFAFF"), QStringLiteral("PRFAFFAFFICHAGE")); },
        std::move(ASurFiltrageModifie));
}

} // namespace orv::hote
