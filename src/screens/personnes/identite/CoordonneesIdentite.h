#pragma once
// The coordinates of a person's identity view, alike for students and teachers: the address,
// telephones and e-mail panels (made under the identity box, named "PanelAdresse",
// "PanelTelephone" and "PanelEmail", their edit requests and sending buttons wired to the world),
// emptied and filled from the person's record; and the SMS consent button's state.
//
//   const TCoordonneesIdentite c = CreerCoordonneesIdentite(boite, monde, 10, [this] { Editer(); },
//                                                           [this] { monde.EnvoyerEmail(); });
//   AfficherCoordonneesIdentite(c, monde, eleve.Adresse, eleve.Telephone, eleve.Email, eleve.AvecReceptionSMS);
//
// Threads: the user-interface thread only.

#include <QString>

#include <functional>

class QWidget;

namespace orv {

class TSXFlatBoutonImage;
class TSXSkinPanelAdresseVisualisation;
class TSXSkinPanelEMail;
class TSXSkinPanelTelephonesVisualisation;
struct IMondeIdentitePersonnes;
struct TypeAdresse;
struct TypeTelephone;

struct TCoordonneesIdentite
{
    TSXSkinPanelAdresseVisualisation* Adresse = nullptr;
    TSXSkinPanelTelephonesVisualisation* Telephone = nullptr;
    TSXSkinPanelEMail* Email = nullptr;
};

// AEditer opens the person's editing; AEnvoyerEmail writes to the current list's persons (asked
// unless the request only ended an in-place input: the e-mail panel itself offers no sending).
TCoordonneesIdentite CreerCoordonneesIdentite(QWidget* AParent, IMondeIdentitePersonnes& AMonde, int ANbCaracteresPays,
                                              const std::function<void()>& AEditer,
                                              const std::function<void()>& AEnvoyerEmail);
void EffacerCoordonneesIdentite(const TCoordonneesIdentite& ACoordonnees);
// The mobile row offers the SMS only where the command applies and the user may send one.
void AfficherCoordonneesIdentite(const TCoordonneesIdentite& ACoordonnees, IMondeIdentitePersonnes& AMonde,
                                 const TypeAdresse& AAdresse, const TypeTelephone& ATelephone, const QString& AEmail,
                                 bool AAvecReceptionSMS);
// The SMS consent: possible with a mobile number, down when the person accepts, its hint saying which.
void AfficherConsentementSMS(TSXFlatBoutonImage& ABouton, const TypeTelephone& ATelephone, bool AAvecReceptionSMS);

} // namespace orv
