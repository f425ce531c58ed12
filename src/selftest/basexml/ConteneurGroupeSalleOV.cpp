#include "selftest/basexml/ConteneurGroupeSalleOV.h"

#include "business/services/ServicesRessources.h"
#include "domain/ressources/Ressource.h"
#include "selftest/basexml/BaseOVDeRang.h"
#include "selftest/basexml/GenresConteneurs.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"

namespace orv {

void TConteneurGroupeSalleOV::LectureBase(uint32_t AIBase, uint32_t ANumero)
{
    TBaseXiOV& base = BaseOVDeRang(AIBase);
    orv::TypeRessource r;
    if (!base.XiRessource()->TryGet(ANumero, r))
        return;
    FNom = r.Nom;
    FSite = int32_t(r.NumeroSite);
    FEffectif = r.EffectifSaisi;
    FNbOcc = r.NombreSalles;
    FCode = r.Code;
    // Kept as an abstract number, as "gref" is read from a document, so that writing the base
    // and comparing translate it the same way whichever side it came from.
    const uint32_t groupe = base.RequetesSalles()->NumeroGroupeDeSalles(ANumero);
    FGroupe = groupe != 0 ? NumeroEquivalentBase(GenresBaseXML::GroupeSalle(), groupe, FNum) : 0;
}

uint32_t TConteneurGroupeSalleOV::EcritureBase(uint32_t AIBase, uint32_t, const QString&)
{
    IPtr<IServiceSalle> salles = DonnerServiceSalle(BaseOVDeRang(AIBase).ListeProxies());
    uint32_t n = 0;
    salles->Creer(FCode, FNom, FEffectif, n);
    salles->ModifierNombreSalles(n, FNbOcc);
    if (FGroupe != 0) {
        const uint32_t groupe = NumeroEcritDansBase(GenresBaseXML::GroupeSalle(), FGroupe, FNum);
        if (groupe != 0)
            salles->ModifierGroupeDeSalleDuTableau({n}, groupe, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    }
    return n;
}

} // namespace orv
