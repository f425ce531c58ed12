#pragma once
// IMondeLiens: what the links screen (TFicheAffichageLiens) and its two dialogs ask outside the
// open base: the row selected in the promotions list, the session access and the rights over
// promotions and TDs, the user's labels, the boxes, the resource service's link operations, the
// settings that make links follow the students (a promotion's and the base's), the promotions
// list refreshed, and the dialogs shown modally. Every change answers its failure with the
// service's reason. The program answers it over the open base (app/mondes/parties); tests with
// a recording fake.
//
// Threads: the user-interface thread only.

#include "business/relations/AccesUtilisateur.h"
#include "platform/rtl/Statut.h"
#include "screens/hote/HoteEcran.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TFicheParamLiens;
class TFicheSaisieLien;
struct IParametresUtilisateurClient;

struct IMondeLiens : IHoteEcran
{
    // The resource relations selected in the promotions list (a promotion's row: promotion →
    // promotion; a part's row: promotion → part).
    virtual std::vector<uint32_t> RelationsSelectionnees() = 0;
    virtual bool DroitModificationDiplome() = 0;
    virtual bool DroitModificationTD() = 0;
    virtual const IParametresUtilisateurClient& ParametresClient() = 0;

    virtual void Alerte(const QString& ATitre, const QString& AMessage) = 0;
    virtual void Information(const QString& ATitre, const QString& AMessage) = 0;

    // A non-mandatory link S–C made, or removed unless mandatory.
    virtual TStatut AjouterLien(uint32_t S, uint32_t C) = 0;
    virtual TStatut SupprimerLien(uint32_t S, uint32_t C) = 0;
    // Non-mandatory links between S and each resource: how many were made.
    virtual uint32_t AjouterLiens(uint32_t S, const std::vector<uint32_t>& ARessources) = 0;
    virtual TStatut SupprimerLiens(uint32_t S, const std::vector<uint32_t>& ARessources) = 0;

    // Whether the links of the promotion's parts follow its TD students; whether the links with
    // other promotions follow the students (the base's setting).
    virtual bool LiensSelonEleves(uint32_t APromotion) = 0;
    virtual bool LienSelonAutresClasses() = 0;
    // The changes, with the check of parts sharing students (the user may decline: a failure
    // without a message).
    virtual TStatut ModifierLiensSelonEleves(uint32_t APromotion, bool AValeur) = 0;
    virtual TStatut ModifierLiensAutresClasses(bool AValeur) = 0;

    // The promotions list updates the rows of its selection / reads its rows again.
    virtual void MettreAJourLignesPromotions() = 0;
    virtual void ActualiserListePromotions() = 0;

    // The dialogs shown modally (scripted by tests).
    virtual void ExecuterSaisieLien(TFicheSaisieLien& AFiche) = 0;
    virtual void ExecuterParamLiens(TFicheParamLiens& AFiche) = 0;
};

} // namespace orv
