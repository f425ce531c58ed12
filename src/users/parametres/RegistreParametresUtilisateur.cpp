#include "users/parametres/RegistreParametresUtilisateur.h"

#include "business/calendriers/Calendriers.h"
#include "business/cumuls/ParametresOccupation.h"
#include "business/relations/InterfacesUtilisateur.h"
#include "business/services/EnveloppesRessources.h"
#include "business/textes/TextesCours.h"
#include "business/voeux/ParametreVoeuxEtIndispo.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/acces/InterfacesClient.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/base/OuvertureOperation.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/TriSelonChampsTri.h"

#include <QList>

#include <map>

namespace orv {

namespace {

// The settings behind the lower layers' interfaces.
class TParametresUtilisateurEnregistres : public TObjetInterfacable,
                                          public virtual IParametresUtilisateurCours,
                                          public virtual IParametresUtilisateurVoeux,
                                          public virtual ITextesCoursUtilisateur,
                                          public virtual IModulesExtraitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, IParametresUtilisateurCours, IParametresUtilisateurVoeux,
                   ITextesCoursUtilisateur, IModulesExtraitsUtilisateur)

    explicit TParametresUtilisateurEnregistres(TParametresUtilisateur& AParametres) : FParametres(AParametres) {}

    TypeDomaine DomaineAffichage() override { return FParametres.DomaineAffichage(); }
    bool AfficherTousLesFils() override { return FParametres.AfficherTousLesFils(); }
    TParametreVoeuxEtIndispo& ParametreAffectationDispo() override { return FParametres.ParametreAffectationDispo; }
    std::vector<uint32_t> TrierNumerosSelonChampsTri(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                                                     const std::vector<uint32_t>& ANumeros,
                                                     const TypeParamsChampTri& AChampsTri) override
    {
        return orv::TrierNumerosSelonChampsTri(FParametres.Base(), ACategorie, AGenre, ANumeros, AChampsTri);
    }
    QString IntituleOperation(uint32_t ANumeroOperation) override
    {
        return TOuvertureOperation::IntituleOperation(TypeOperationUtilisateur(ANumeroOperation));
    }
    void AjouterModuleExtrait(uint32_t ANumeroModule) override { FParametres.ModulesExtraits.Ajouter(ANumeroModule); }
    void EnleverModuleExtrait(uint32_t ANumeroModule) override { FParametres.ModulesExtraits.Enlever(ANumeroModule); }

private:
    TParametresUtilisateur& FParametres;
};

// The default head-counts of the settings, attached to their base for the resource wrappers that
// create in it. The base may outlive the settings (or be freed first, at a reset of the
// process): withdrawn, it answers a new user's 0.
class TEffectifsParDefautDeLaBase : public TObjetInterfacable, public virtual IParametresUtilisateurRessources
{
public:
    ORV_INTERFACES(TObjetInterfacable, IParametresUtilisateurRessources)

    explicit TEffectifsParDefautDeLaBase(const TParametresUtilisateur& AParametres) : FParametres(&AParametres) {}

    uint32_t EffectifClasseParDefaut() override { return FParametres ? FParametres->EffectifClasseParDefaut() : 0; }
    uint32_t EffectifSallesParDefaut() override
    {
        return FParametres ? uint32_t(std::max(0, FParametres->EffectifSallesParDefaut())) : 0;
    }
    void Retirer() { FParametres = nullptr; }

private:
    const TParametresUtilisateur* FParametres;
};

const QList<TGUID>& GuidsEnregistres()
{
    static const QList<TGUID> guids = {IParametresUtilisateurCours::IID, IParametresUtilisateurVoeux::IID,
                                       ITextesCoursUtilisateur::IID, IModulesExtraitsUtilisateur::IID};
    return guids;
}

// What the registry made for one base's settings. The base itself is only reached while it is
// being stored or changed: at a reset of the process the bases are freed before their settings.
struct TEntree
{
    Possede<TParametresUtilisateur> Parametres;
    IPtr<TParametresUtilisateurEnregistres> Enregistrement;
    IPtr<TEffectifsParDefautDeLaBase> Effectifs;
    IPtr<IParametresOccupationBase> Occupation;
};

std::map<const TBaseXiOV*, TEntree>& Entrees()
{
    static std::map<const TBaseXiOV*, TEntree> entrees;
    return entrees;
}

// The occupancy settings are those of the base of these settings only.
void CopierParametresOccupation(const TParametresUtilisateur& AParametres)
{
    TParametresOccupation& o = ParametresOccupation(AParametres.Base());
    o.FOccupationCompterJoursFeries = AParametres.OccupationCompterJoursFeries();
    o.FOccupationCompterCoursNonPlaces = AParametres.OccupationCompterCoursNonPlaces();
    o.FOccupationTotale = AParametres.OccupationTotale();
    o.FDomaineAffichage = AParametres.DomaineAffichage();
    o.FDisponibiliteTauxOccupationSalle = AParametres.DisponibiliteTauxOccupationSalle;
}

void CopierDansLesCouchesBasses(const TParametresUtilisateur& AParametres)
{
    DefinirNumerotationSemainesCalendaire(AParametres.AfficherSemainesCalendaires());
    CopierParametresOccupation(AParametres);
}

void Enregistrer(TEntree& AEntree)
{
    AEntree.Enregistrement = CreerPartage<TParametresUtilisateurEnregistres>(*AEntree.Parametres);
    // Each interface is taken only when free: a test or a later layer may have put its own.
    for (const TGUID& guid : GuidsEnregistres())
        if (!TSingletonDictionnaireExtensions::GetExtension(guid))
            TSingletonDictionnaireExtensions::AjouterExtension(guid, IPtr<IInterface>(AEntree.Enregistrement.get()));
    TBaseXiOV& base = AEntree.Parametres->Base();
    AEntree.Effectifs = CreerPartage<TEffectifsParDefautDeLaBase>(*AEntree.Parametres);
    base.RegisterObject<IParametresUtilisateurRessources>(IPtr<IParametresUtilisateurRessources>(AEntree.Effectifs.get()));
    AEntree.Occupation = PartageParametresOccupation(base);
    AEntree.Parametres->SurChangementCopies = &CopierDansLesCouchesBasses;
    CopierDansLesCouchesBasses(*AEntree.Parametres);
}

void Retirer(TEntree& AEntree)
{
    if (!AEntree.Enregistrement)
        return;
    const IPtr<IInterface> nous(AEntree.Enregistrement.get());
    for (const TGUID& guid : GuidsEnregistres())
        if (TSingletonDictionnaireExtensions::GetExtension(guid).get() == nous.get())
            TSingletonDictionnaireExtensions::SupprimerExtension(guid);
    AEntree.Enregistrement = nullptr;
    DefinirNumerotationSemainesCalendaire(false);
    // That base's occupancy settings, and no other's, are a new user's again.
    if (AEntree.Effectifs)
        AEntree.Effectifs->Retirer();
    AEntree.Effectifs = nullptr;
    if (AEntree.Occupation)
        AEntree.Occupation->Valeurs() = TParametresOccupation{};
    AEntree.Occupation = nullptr;
}

} // namespace

TParametresUtilisateur& RangerParametresUtilisateurDansLaBase(Possede<TParametresUtilisateur> AParametres)
{
    const TBaseXiOV* base = &AParametres->Base();
    LibererParametresUtilisateurDeLaBase(base);
    TEntree& entree = Entrees()[base];
    entree.Parametres = std::move(AParametres);
    Enregistrer(entree);
    return *entree.Parametres;
}

void SuivreParametresOccupation(TParametresUtilisateur& AParametres)
{
    AParametres.SurChangementCopies = &CopierParametresOccupation;
    CopierParametresOccupation(AParametres);
}

TParametresUtilisateur* ParametresUtilisateurDeLaBase(const TBaseXiOV* ABase)
{
    if (!ABase)
        return nullptr;
    const auto it = Entrees().find(ABase);
    return it == Entrees().end() ? nullptr : it->second.Parametres.get();
}

TParametresUtilisateur* DonnerParametresUtilisateur()
{
    return ParametresUtilisateurDeLaBase(DonnerBaseXiOVCourante());
}

void LibererParametresUtilisateurDeLaBase(const TBaseXiOV* ABase)
{
    const auto it = Entrees().find(ABase);
    if (it == Entrees().end())
        return;
    Retirer(it->second);
    Entrees().erase(it);
}

void LibererTousLesParametresUtilisateur()
{
    while (!Entrees().empty())
        LibererParametresUtilisateurDeLaBase(Entrees().begin()->first);
}

std::optional<TypeParametresSolveurUtilisateur> ParametresSolveurUtilisateur(const TBaseXiOV& ABase, bool AMonoSelection)
{
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(&ABase);
    if (!p)
        return std::nullopt;
    TypeParametresSolveurUtilisateur r;
    r.EtatsOuLeVerrouillageEstActif = p->EtatsOuLeVerrouillageEstActif(AMonoSelection);
    r.FractionnerCoursFixes = p->FractionnerCoursFixes();
    r.PlacementSurJourFerie = p->PlacementSurJourFerie();
    r.PonderationsCalculateur = p->PonderationsCalculateur();
    return r;
}

} // namespace orv
