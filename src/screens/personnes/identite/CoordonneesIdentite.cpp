/*
 * Makes the address, telephone and e-mail panels of an identity view, then empties or fills them
 * from a person's record. The creation returns plain pointers to the three panels, which the other
 * functions use without testing them, so it must come first. Edit requests from the three panels
 * all lead to the one callback given by the view, while the sending buttons go to the world. The
 * world also turns the numbers of a town, province or country into texts at display time. The SMS
 * consent button is separate and depends only on the values passed with it.
 */
#include "screens/personnes/identite/CoordonneesIdentite.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/images/GraphiqueRessource.h"
#include "domain/ressources/SousEnregistrementsPersonne.h"
#include "screens/personnes/identite/CreationControles.h"
#include "screens/personnes/identite/MondeIdentitePersonnes.h"
#include "screens/personnes/identite/TextesIdentite.h"
#include "screens/personnes/panneaux/SXSkinPanelAdresseVisualisation.h"
#include "screens/personnes/panneaux/SXSkinPanelEMail.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephonesVisualisation.h"

namespace orv {

using namespace identite;

// The panels belong to AParent, so the returned pointers are valid only as long as it keeps them.
// Their handlers hold AMonde by reference, so it must outlive them too.
TCoordonneesIdentite CreerCoordonneesIdentite(QWidget* AParent, IMondeIdentitePersonnes& AMonde, int ANbCaracteresPays,
                                              const std::function<void()>& AEditer,
                                              const std::function<void()>& AEnvoyerEmail)
{
    TCoordonneesIdentite c;
    c.Adresse = ControleNomme<TSXSkinPanelAdresseVisualisation>(AParent, "PanelAdresse");
    c.Adresse->SetNbCaracteresAdresse(32);
    c.Adresse->SetNbCaracteresCodePostal(8);
    c.Adresse->SetNbCaracteresVille(19);
    c.Adresse->SetNbCaracteresPays(ANbCaracteresPays);
    c.Adresse->SetAvecDepartement(false);
    c.Adresse->SetGraphiqueEnveloppe(ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("BtnEnvoiCourrier")));
    c.Adresse->SetHintEnveloppe(MsgEnvoyerCourrier());
    // The callback is captured by copy: the parameter is a reference, often to a temporary lambda
    // that is gone once this function returns.
    c.Adresse->SurEditition = [AEditer](TSXSkinPanelAdresseVisualisation&) { AEditer(); };
    c.Adresse->SurEnveloppeClic = [&AMonde](TSXSkinPanelAdresseVisualisation&) {
        AMonde.Publipostage(TypePublipostageIdentite::Courrier);
    };
    c.Telephone = ControleNomme<TSXSkinPanelTelephonesVisualisation>(AParent, "PanelTelephone");
    c.Telephone->SetGenreTelephones({TypeGenreTelephone::TGTFixe, TypeGenreTelephone::TGTPortable});
    // A starting value only: AfficherCoordonneesIdentite sets it again from what the world allows.
    c.Telephone->SetGestionSMS(true);
    c.Telephone->SetSMSGraphique(ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("BtnEnvoiSMS")));
    c.Telephone->SetSMSHint(MsgEnvoyerSMS());
    c.Telephone->SetMaskEditTelIndicatif(QStringLiteral("999;0; "));
    c.Telephone->SetMaskEditTelNumero(QString());
    c.Telephone->SurEdition = [AEditer](TSXSkinPanelTelephonesVisualisation&) { AEditer(); };
    c.Telephone->SurSMSClic = [&AMonde](TSXSkinPanelTelephonesVisualisation&) {
        AMonde.Publipostage(TypePublipostageIdentite::SMS);
    };
    c.Email = ControleNomme<TSXSkinPanelEMail>(AParent, "PanelEmail");
    c.Email->SetAccepteEMail(false);
    c.Email->SetGraphiqueEMail(ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("BtnEnvoiEmail")));
    c.Email->SetHintBtnEMail(MsgEnvoyerEMail());
    c.Email->SurEditition = [AEditer](TSXSkinPanelEMail&) { AEditer(); };
    c.Email->SurEnvoieEMail = [&AMonde, AEnvoyerEmail](TSXSkinPanelEMail&) {
        // A click that closes an open in-place input does only that; the user clicks again to
        // write the e-mail. The address and SMS buttons call the world directly, without this
        // test.
        if (!AMonde.TerminerSaisieDynamique())
            AEnvoyerEmail();
    };
    return c;
}

// Needs no world, since it only writes empty values. The SMS acceptance is withdrawn as well, so
// that nothing of the previous person stays.
void EffacerCoordonneesIdentite(const TCoordonneesIdentite& C)
{
    C.Telephone->SetAccepteSMS(false);
    C.Telephone->SetPortableIndicatif(QString());
    C.Telephone->SetPortableNumero(QString());
    C.Telephone->SetFixeNumero(QString());
    C.Email->SetMail(QString());
    C.Telephone->Clear();
    C.Adresse->Clear();
}

void AfficherCoordonneesIdentite(const TCoordonneesIdentite& C, IMondeIdentitePersonnes& AMonde,
                                 const TypeAdresse& AAdresse, const TypeTelephone& ATelephone, const QString& AEmail,
                                 bool AAvecReceptionSMS)
{
    C.Telephone->SetFixeNumero(ATelephone.Fixe);
    C.Telephone->SetPortableNumero(ATelephone.Portable.Numero);
    // A person without a dialling code is shown with the world's default, which isn't written back
    // to the record. With an empty code and a default of "33" the panel reads "+ 33", even when
    // the mobile number is empty.
    const QString indicatif = ATelephone.Portable.Indicatif.isEmpty() ? AMonde.IndicatifSMSDefaut()
                                                                      : ATelephone.Portable.Indicatif;
    C.Telephone->SetPortableIndicatif(QStringLiteral("+ ") + indicatif);
    C.Telephone->SetGestionSMS(AMonde.EnvoiSMSDisponible());
    C.Telephone->SetAccepteSMS(AAvecReceptionSMS);
    C.Email->SetMail(AEmail);
    C.Adresse->SetAdresse({AAdresse.Adresse1, AAdresse.Adresse2, AAdresse.Adresse3, AAdresse.Adresse4});
    C.Adresse->SetCodePostal(AAdresse.CodePostal);
    // Zero means that no town is recorded: the world isn't asked and the text is emptied, which
    // also clears the previous person's town. Province and country follow the same rule.
    C.Adresse->SetVille(AAdresse.Ville ? AMonde.LibelleLieu(AAdresse.Ville) : QString());
    C.Adresse->SetProvince(AAdresse.NumeroProvince ? AMonde.NomProvince(AAdresse.NumeroProvince) : QString());
    C.Adresse->SetPays(AAdresse.NumeroPays ? AMonde.NomPays(AAdresse.NumeroPays) : QString());
    // Comes last, once the address lines, postcode, town, province and country are all in place.
    C.Adresse->Actualiser();
}

// Three states: without a number the button is disabled and up, even if the record says the person
// accepts; with a number it is enabled, and down or up as the consent says.
void AfficherConsentementSMS(TSXFlatBoutonImage& ABouton, const TypeTelephone& ATelephone, bool AAvecReceptionSMS)
{
    const bool avecPortable = !ATelephone.Portable.Numero.isEmpty();
    ABouton.setEnabled(avecPortable);
    ABouton.SetDown(AAvecReceptionSMS && avecPortable);
    // Reads the button's state back, so SetDown must come before it. The missing number is tested
    // first because the button is also up in that case, and would otherwise announce a refusal.
    ABouton.setToolTip(!avecPortable ? MsgSMSImpossible() : ABouton.Down() ? MsgSMSAutorise() : MsgSMSInterdit());
}

} // namespace orv
