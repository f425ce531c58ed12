#include "app/mondes/cursus/MondeDetailCursusProgramme.h"

#include "controls/editioncellule/SaisieDuree.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/OzMCustomAbstractList.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "domain/matieres/Matiere.h"
#include "data/acces/ServicesCursus.h"
#include "display/moteur/RafraichirAffichage.h"
#include "platform/rtl/Possede.h"
#include "rules/noms/NomsRessources.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "runtime/application/Dialogues.h"
#include "screens/colonnes/ChoixColonnesListe.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/choix/ChoixElementsDuCursus.h"
#include "screens/cursus/choix/SaisiesMatiereCursus.h"
#include "screens/cursus/listes/EcrListeCursus.h"
#include "screens/planning/traitements/SuppressionsConfirmees.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QApplication>

#include <algorithm>

namespace orv {

TMondeDetailCursusProgramme::TMondeDetailCursusProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                         std::function<bool(uint32_t)> ACursusPasseLeFiltre)
    : THoteEcranProgramme(ABase, AParametres), FBase(ABase), FParametres(AParametres), FClient(ClientParametresUtilisateur(AParametres))
{
    FContexte = FairePossede<TContexteCursus>(TContexteCursus{FBase, *FClient, std::move(ACursusPasseLeFiltre)});
}

TMondeDetailCursusProgramme::~TMondeDetailCursusProgramme() = default;

std::vector<uint32_t> TMondeDetailCursusProgramme::CursusSelectionnes()
{
    return InfosListes()[size_t(TypeGenreListe::GL_Cursus)].Selection.CopierVersTableau();
}

QString TMondeDetailCursusProgramme::TexteNombreCursus(int32_t ANombre)
{
    return TexteNombreElementsDuGenreListe(TypeGenreListe::GL_Cursus,
                                           std::vector<TypeGenreRessource>(size_t(std::max(0, ANombre))));
}

bool TMondeDetailCursusProgramme::DroitModificationCursus()
{
    return DroitUtilisateurModificationDeCursus(FBase);
}

bool TMondeDetailCursusProgramme::AfficherUniquementTypesUtilises()
{
    return FParametres.AfficherUniquementTypesUtilises();
}

void TMondeDetailCursusProgramme::DefinirAfficherUniquementTypesUtilises(bool AValeur)
{
    FParametres.SetAfficherUniquementTypesUtilises(AValeur);
}

TProprietes* TMondeDetailCursusProgramme::ReglagesColonnes()
{
    return &FParametres.AffichageTypesCursus;
}

bool TMondeDetailCursusProgramme::ChoisirColonnes(TColonnes& AColonnes, bool& ALargeursParDefaut)
{
    return ChoisirColonnesListe(AColonnes, false, ALargeursParDefaut);
}

IServiceMatiereCursus* TMondeDetailCursusProgramme::ServiceMatiereCursus()
{
    FService = DonnerServiceMatiereCursus(FBase.ListeProxies());
    return FService.get();
}

bool TMondeDetailCursusProgramme::EnleverDuCursus(const std::vector<uint32_t>& ACursus,
                                                  const std::vector<uint32_t>& AModules,
                                                  const std::vector<uint32_t>& AMatieresCursus,
                                                  const std::vector<uint32_t>& ALibelles)
{
    return EnleverDesCursusAvecConfirmation(FBase, DonnerDialoguesApplication(), ACursus, AModules, AMatieresCursus, ALibelles);
}

void TMondeDetailCursusProgramme::MettreAJourLignesCursus(const std::vector<uint32_t>& ACursus)
{
    const IPtr<IAffichageListeOV> liste = InfosListes()[size_t(TypeGenreListe::GL_Cursus)].FInfosListe;
    if (auto* cursus = dynamic_cast<TFicheListeCursus*>(liste.get()))
        cursus->MettreAJourLignesDe(ACursus, true);
}

bool TMondeDetailCursusProgramme::SaisirECTS(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow,
                                             TypeToucheDeValidation& AToucheFinale, double& AValeur)
{
    if (!AListe)
        return false;
    return orv::SaisirReel(AListe, AListe->CellRect(ACol, ARow), false, 0, ECTSMaxSaisie, 1, true, true, nullptr,
                           AToucheFinale, AValeur, false, QString());
}

bool TMondeDetailCursusProgramme::SaisirDuree(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow,
                                              TypeToucheDeValidation& AToucheFinale, int32_t& AMinutes)
{
    AToucheFinale = TypeToucheDeValidation::tvAucune;
    if (!AListe)
        return false;
    return orv::SaisirDuree(AListe->viewport(), AListe->CellRect(ACol, ARow), true, false, 0, 0, DureeMaxSaisie, AMinutes);
}

bool TMondeDetailCursusProgramme::SaisirDureeMatiere(uint32_t& ATypologie, uint32_t& ADuree)
{
    return orv::SaisirDureeMatiere(FBase, ATypologie, ADuree);
}

bool TMondeDetailCursusProgramme::SaisirECTSMatiere(double& AECTS)
{
    return orv::SaisirECTSMatiere(AECTS);
}

TContexteChoixCursus TMondeDetailCursusProgramme::ContexteChoix()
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

void TMondeDetailCursusProgramme::ChoisirElementsDuCursus(const std::vector<uint32_t>& ACursus)
{
    orv::ChoisirElementsDuCursus(ContexteChoix(), ACursus);
    MettreAJourLignesCursus(ACursus);
    RafraichirAffichageCourant(true);
}

void TMondeDetailCursusProgramme::ChoisirMatieresDesLibelles(const std::vector<uint32_t>& ACursus,
                                                             const std::vector<uint32_t>& ALibelles)
{
    orv::ChoisirMatieresDesLibelles(ContexteChoix(), ACursus, ALibelles);
    MettreAJourLignesCursus(ACursus);
    RafraichirAffichageCourant(true);
}

} // namespace orv
