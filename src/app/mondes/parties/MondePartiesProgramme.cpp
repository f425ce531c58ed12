/*
 * Serves the parts screen with the selected promotions, the user's rights and settings, and the
 * questions and inputs it opens. Most methods hand the request to the base, the settings or the
 * program's dialogs, and those that change the display refresh the current one. Two actions, the
 * extraction mark and the head-count command, belong to the host and arrive as functions in the
 * constructor. PromotionsSelectionnees and PromotionDeployee do the translation between the rows
 * or parts of the list and their promotions.
 */
#include "app/mondes/parties/MondePartiesProgramme.h"

#include "business/relations/RelationRessourcesRegles.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/OzMCustomAbstractList.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "display/moteur/RafraichirAffichage.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/application/ProceduresAttente.h"
#include "screens/parties/FicheCreationComposant.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"


#include <algorithm>

namespace orv {

// Either function may be empty; the methods that use them then do nothing.
TMondePartiesProgramme::TMondePartiesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                               std::function<void(uint32_t)> AMarquerExtraite,
                                               std::function<void(const std::vector<uint32_t>&)> AAffecterEffectif)
    : THoteEcranProgramme(ABase, AParametres), FBase(ABase), FParametres(AParametres),
      FMarquerExtraite(std::move(AMarquerExtraite)), FAffecterEffectif(std::move(AAffecterEffectif))
{
}

// The promotions list's rows are resource relations: a promotion's own row and the rows of its
// parts. The promotions are those rows' resources of genre Classe, once each.
std::vector<uint32_t> TMondePartiesProgramme::PromotionsSelectionnees()
{
    // Filled in the order of first appearance in the selection. Relations leading to resources 7
    // (a Classe), 31 (a part) and 7 again give the single promotion 7.
    std::vector<uint32_t> promotions;
    for (const uint32_t relation : InfosListes()[size_t(TypeGenreListe::GL_Classe)].Selection) {
        // A relation is not a resource number and has to be translated first; 0 means no resource,
        // and such a row is skipped.
        const uint32_t numero = TRelationRessources::NumeroRessourceDeRelation(FBase, relation);
        TypeRessource r;
        if (numero != 0 && FBase.XiRessource()->TryGet(numero, r) && r.Genre == TypeGenreRessource::Classe
            && std::find(promotions.begin(), promotions.end(), numero) == promotions.end())
            promotions.push_back(numero);
    }
    return promotions;
}

bool TMondePartiesProgramme::DroitCreationTD()
{
    return DroitUtilisateurCreationDeTD(FBase);
}

bool TMondePartiesProgramme::DroitModificationTD()
{
    return DroitUtilisateurModificationDeTD(FBase);
}

bool TMondePartiesProgramme::DroitSuppressionTD()
{
    return DroitUtilisateurSuppressionDeTD(FBase);
}

bool TMondePartiesProgramme::ConfirmerAvecAnnuler(const QString& AMessage)
{
    // When the user has turned confirmations off, the answer is yes and no box opens.
    if (!FParametres.ConfirmerMessages())
        return true;
    // No and Cancel both answer false: the caller cannot tell them apart.
    return OzmMessage(true, AMessage, QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo | MDBCancel) == mrYes;
}

// The caption is left unnamed because ExecuterAvecAttente is given the work alone.
void TMondePartiesProgramme::ExecuterSousAttente(const QString&, const std::function<void()>& ATravail)
{
    ExecuterAvecAttente(ATravail);
}

TypeDomaine TMondePartiesProgramme::SemainesAffichees()
{
    return FParametres.DomaineAffichage();
}

TypeParametresCreationAutoTDOpt TMondePartiesProgramme::ParametresCreationAuto(bool ACreationTD)
{
    // The flag picks between two separate sets of choices, for TDs and for options.
    // DefinirParametresCreationAuto must pick by the same rule, or one kind's choices would be
    // saved over the other's.
    return ACreationTD ? FParametres.ParametresCreationAutoTDs() : FParametres.ParametresCreationAutoOptions();
}

void TMondePartiesProgramme::DefinirParametresCreationAuto(bool ACreationTD,
                                                           const TypeParametresCreationAutoTDOpt& AValeur)
{
    if (ACreationTD)
        FParametres.SetParametresCreationAutoTDs(AValeur);
    else
        FParametres.SetParametresCreationAutoOptions(AValeur);
}

void TMondePartiesProgramme::MarquerRessourceExtraite(uint32_t ARessource)
{
    // Tested first, since calling an empty std::function throws.
    if (FMarquerExtraite)
        FMarquerExtraite(ARessource);
}

bool TMondePartiesProgramme::PromotionDeployee(uint32_t APartie)
{
    // The list unfolds promotions, not parts, so the question is put for the promotion the part
    // belongs to. A part without one gives 0 and is answered as not unfolded.
    const uint32_t promotion = FBase.XiRelationRessourcePartition()->NumeroClasseMere(APartie);
    const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(FParametres);
    // The order of the tests matters: the queries object is checked for null before it is used.
    // The user's choice to show partitions in the list goes with the question.
    return promotion != 0 && FBase.RequetesVisuRessources()
           && FBase.RequetesVisuRessources()->LaRessourceNumeroEstDeployee(promotion, client->AfficherPartitionDansListe());
}

// The promotions list sorts its rows again when it is refreshed with the current display.
void TMondePartiesProgramme::AppliquerTriClasses()
{
    orv::RafraichirAffichageCourant(true, true);
}

void TMondePartiesProgramme::MettreAJourLignesPromotions()
{
    orv::RafraichirAffichageCourant(true, true);
}

void TMondePartiesProgramme::AffecterEffectif(const std::vector<uint32_t>& ARessources)
{
    if (FAffecterEffectif)
        FAffecterEffectif(ARessources);
}

bool TMondePartiesProgramme::ExecuterCreationComposant(TFicheCreationComposant& AFiche)
{
    return AFiche.Executer();
}

bool TMondePartiesProgramme::SaisirEntier(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t AMin,
                                          int32_t AMax, TypeToucheDeValidation& AToucheFinale, int32_t& AValeur)
{
    // -1: the merged values differ, the editor starts empty and an untouched input changes nothing.
    const bool plusieurs = AValeur < 0;
    // The flag is taken before the value is replaced, as the mark would otherwise be lost. With
    // AValeur -1 and bounds 0 to 99, the editor receives 0 and plusieurs true; with 12 it receives
    // 12 and false. After a false answer AValeur may thus hold AMin instead of -1, so the caller
    // should read it only when the input was accepted.
    if (plusieurs)
        AValeur = AMin;
    // The orv:: prefix is required: inside this method the plain name finds the member itself,
    // which hides the free function. The cell's rectangle goes with the list's viewport as the
    // editor's parent.
    return orv::SaisirEntier(AListe->viewport(), AListe->CellRect(ACol, ARow), false, AMin, AMax, true, false, nullptr,
                             AToucheFinale, AValeur, plusieurs, QString());
}

} // namespace orv
