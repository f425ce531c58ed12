#include "app/mondes/modules/MondeDetailModuleProgramme.h"

#include "controls/editioncellule/SaisieDuree.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/OzMCustomAbstractList.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/acces/FonctionsModules.h"
#include "data/acces/ServicesCursus.h"
#include "display/moteur/RafraichirAffichage.h"
#include "domain/matieres/Matiere.h"
#include "platform/rtl/Possede.h"
#include "rules/noms/NomsRessources.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/application/Dialogues.h"
#include "screens/colonnes/ChoixColonnesListe.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/choix/SaisiesMatiereCursus.h"
#include "screens/cursus/modules/EcrListeModule.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QApplication>

#include <algorithm>

namespace orv {

TMondeDetailModuleProgramme::TMondeDetailModuleProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres)
    : THoteEcranProgramme(ABase, AParametres), FBase(ABase), FParametres(AParametres), FClient(ClientParametresUtilisateur(AParametres))
{
    FContexte = FairePossede<TContexteCursus>(TContexteCursus{FBase, *FClient, {}});
}

TMondeDetailModuleProgramme::~TMondeDetailModuleProgramme() = default;

std::vector<uint32_t> TMondeDetailModuleProgramme::ModulesSelectionnes()
{
    return InfosListes()[size_t(TypeGenreListe::GL_Module)].Selection.CopierVersTableau();
}

QString TMondeDetailModuleProgramme::TexteNombreModules(int32_t ANombre)
{
    return TexteNombreElementsDuGenreListe(TypeGenreListe::GL_Module,
                                           std::vector<TypeGenreRessource>(size_t(std::max(0, ANombre))));
}

bool TMondeDetailModuleProgramme::DroitModificationCursus()
{
    return DroitUtilisateurModificationDeCursus(FBase);
}

bool TMondeDetailModuleProgramme::AfficherUniquementTypesUtilises()
{
    return FParametres.AfficherUniquementTypesUtilises();
}

void TMondeDetailModuleProgramme::DefinirAfficherUniquementTypesUtilises(bool AValeur)
{
    FParametres.SetAfficherUniquementTypesUtilises(AValeur);
}

TProprietes* TMondeDetailModuleProgramme::ReglagesColonnes()
{
    return &FParametres.AffichageTypesModules;
}

bool TMondeDetailModuleProgramme::ChoisirColonnes(TColonnes& AColonnes, bool& ALargeursParDefaut)
{
    return ChoisirColonnesListe(AColonnes, false, ALargeursParDefaut);
}

IServiceMatiereCursus* TMondeDetailModuleProgramme::ServiceMatiereCursus()
{
    FService = DonnerServiceMatiereCursus(FBase.ListeProxies());
    return FService.get();
}

bool TMondeDetailModuleProgramme::SupprimerApportsMatieres(const std::vector<uint32_t>& AMatieresCursus,
                                                           const std::vector<uint32_t>& ALibelles)
{
    return orv::SupprimerApportsMatieres(FBase, DonnerDialoguesApplication(), AMatieresCursus, ALibelles);
}

void TMondeDetailModuleProgramme::MettreAJourLignesModules(const std::vector<uint32_t>& AModules)
{
    const IPtr<IAffichageListeOV> liste = InfosListes()[size_t(TypeGenreListe::GL_Module)].FInfosListe;
    if (auto* modules = dynamic_cast<TFicheListeModules*>(liste.get()))
        modules->MettreAJourLignesDe(AModules, true);
}

bool TMondeDetailModuleProgramme::SaisirECTS(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow,
                                             TypeToucheDeValidation& AToucheFinale, double& AValeur)
{
    if (!AListe)
        return false;
    return orv::SaisirReel(AListe, AListe->CellRect(ACol, ARow), false, 0, ECTSMaxSaisie, 1, true, true, nullptr,
                           AToucheFinale, AValeur, false, QString());
}

bool TMondeDetailModuleProgramme::SaisirDuree(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow,
                                              TypeToucheDeValidation& AToucheFinale, int32_t& AMinutes)
{
    AToucheFinale = TypeToucheDeValidation::tvAucune;
    if (!AListe)
        return false;
    return orv::SaisirDuree(AListe->viewport(), AListe->CellRect(ACol, ARow), true, false, 0, 0, DureeMaxSaisie, AMinutes);
}

bool TMondeDetailModuleProgramme::SaisirDureeMatiere(uint32_t& ATypologie, uint32_t& ADuree)
{
    return orv::SaisirDureeMatiere(FBase, ATypologie, ADuree);
}

bool TMondeDetailModuleProgramme::SaisirECTSMatiere(double& AECTS)
{
    return orv::SaisirECTSMatiere(AECTS);
}

TContexteChoixCursus TMondeDetailModuleProgramme::ContexteChoix()
{
    TBaseXiOV& base = FBase;
    IParametresUtilisateurClient& parametres = *FClient;
    return TContexteChoixCursus{
        *FContexte,
        {},
        [&base, &parametres](int32_t AGenre) { return MatieresSelonExtractionUtilisateur(base, parametres, AGenre); },
        [this]() -> IServiceCursus* {
            FServiceCursus = DonnerServiceCursus(FBase.ListeProxies());
            return FServiceCursus.get();
        },
        [this]() { return ServiceMatiereCursus(); },
        [this](const QString& AMessage, const QString& ATitre) { Message(AMessage, ATitre); }};
}

void TMondeDetailModuleProgramme::ChoisirMatieresDuModule(const std::vector<uint32_t>& AModules)
{
    orv::ChoisirMatieresDuModule(ContexteChoix(), AModules);
    MettreAJourLignesModules(AModules);
    RafraichirAffichageCourant(true);
}

void TMondeDetailModuleProgramme::ChoisirMatieresDesLibelles(const std::vector<uint32_t>& AModules,
                                                             const std::vector<uint32_t>& ALibelles)
{
    orv::ChoisirMatieresDesLibelles(ContexteChoix(), AModules, ALibelles, TypeGenreApport::ApportModule);
    MettreAJourLignesModules(AModules);
    RafraichirAffichageCourant(true);
}

} // namespace orv
