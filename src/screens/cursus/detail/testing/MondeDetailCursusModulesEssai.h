#pragma once
// For tests: what the cursus and module details' fake worlds both answer, over a test base: the
// right and the used-types setting as plain members, the saved column choice with its dialog
// scripted, the kind's recording subject-in-cursus service (TService), the in-place inputs and
// the menu's dialogs scripted (a negative answer cancels), the choices of labels' subjects
// recorded. Each kind's fake adds its selection, removal, list refresh and creation choice.

#include "core/objet/IPtr.h"
#include "core/proprietes/Proprietes.h"
#include "screens/colonnes/ColonnesListe.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/testing/HoteEcranEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv::test {

template <class IMonde, class TService>
class TMondeDetailCursusModulesEssai : public THoteEcranEssai<IMonde>
{
public:
    TMondeDetailCursusModulesEssai(TBaseXiOV& ABase, IParametresUtilisateurClient& AParametres)
        : C{ABase, AParametres, {}}, Service(CreerPartage<TService>(ABase))
    {
    }

    const TContexteCursus& Cursus() override { return C; }
    bool DroitModificationCursus() override { return Droit; }
    bool AfficherUniquementTypesUtilises() override { return TypesUtilises; }
    void DefinirAfficherUniquementTypesUtilises(bool AValeur) override { TypesUtilises = AValeur; }
    TProprietes* ReglagesColonnes() override { return &Reglages; }
    bool ChoisirColonnes(TColonnes& AColonnes, bool& ALargeursParDefaut) override
    {
        ALargeursParDefaut = LargeursParDefaut;
        return ChoixColonnes && ChoixColonnes(AColonnes);
    }
    IServiceMatiereCursus* ServiceMatiereCursus() override { return Service.get(); }
    bool SaisirECTS(TOzMCustomAbstractList*, int32_t, int32_t, TypeToucheDeValidation& AToucheFinale, double& AValeur) override
    {
        AToucheFinale = TypeToucheDeValidation::tvRetour;
        if (ECTSSaisi < 0)
            return false;
        AValeur = ECTSSaisi;
        return true;
    }
    bool SaisirDuree(TOzMCustomAbstractList*, int32_t, int32_t, TypeToucheDeValidation& AToucheFinale,
                     int32_t& AMinutes) override
    {
        AToucheFinale = TypeToucheDeValidation::tvRetour;
        if (MinutesSaisies < 0)
            return false;
        AMinutes = MinutesSaisies;
        return true;
    }
    bool SaisirDureeMatiere(uint32_t& ATypologie, uint32_t& ADuree) override
    {
        ATypologie = TypologieDialogue;
        ADuree = DureeDialogue;
        return TypologieDialogue != 0;
    }
    bool SaisirECTSMatiere(double& AECTS) override
    {
        AECTS = ECTSSaisi;
        return ECTSSaisi >= 0;
    }
    void ChoisirMatieresDesLibelles(const std::vector<uint32_t>&, const std::vector<uint32_t>& ALibelles) override
    {
        ChoixLibelles.push_back(ALibelles);
    }

    TContexteCursus C;
    IPtr<TService> Service;
    std::vector<uint32_t> Selection;
    bool Droit = true;
    bool TypesUtilises = false;
    // The saved column choice; what the key button's dialog does to the columns and its answer
    // (none: cancelled).
    TProprietes Reglages;
    std::function<bool(TColonnes&)> ChoixColonnes;
    bool LargeursParDefaut = false;
    double ECTSSaisi = -1;
    int32_t MinutesSaisies = -1;
    uint32_t TypologieDialogue = 0;
    uint32_t DureeDialogue = 0;
    std::vector<std::vector<uint32_t>> ChoixLibelles;
};

} // namespace orv::test
