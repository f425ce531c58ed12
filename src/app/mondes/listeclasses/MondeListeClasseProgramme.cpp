/*
 * Gives the promotion list its data and actions by combining the open base, the connected user's
 * settings and free service functions. Reads go straight to the base or the settings, while writes
 * pass through services or setters, and the questions and refusals of the deletions are shown
 * through FColonnes. The world keeps references to the base and settings and holds no copy of the
 * list's data, so answers follow the current state. Missing configuration, panel or rows mostly
 * give a neutral answer instead of an error.
 */
#include "app/mondes/listeclasses/MondeListeClasseProgramme.h"

#include "app/mondes/familles/MondeChoixFamilleProgramme.h"
#include "app/mondes/listesalles/ListesCourantesRessources.h"
#include "screens/listes/dialogues/MondeFicheProprioBase.h"

#include "app/mondes/classes/MondeChoixCursusDePromoProgramme.h"
#include "app/mondes/colonnes/PersonnalisationListesProgramme.h"
#include "app/mondes/colonnes/PresenceRessourcesProgramme.h"
#include "business/cumuls/TauxOccupation.h"
#include "business/familles/Familles.h"
#include "business/partitions/PartitionRegles.h"
#include "business/services/EnveloppesRessources.h"
#include "business/services/Messages.h"
#include "controls/listes/OzMCustomAbstractList.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/moteur/RafraichirAffichage.h"
#include "editing/semaines/CalendriersUtilisateurConnecte.h"
#include "editing/semaines/LiaisonCalendriersObjetDomaine.h"
#include "platform/rtl/Possede.h"
#include "domain/matieres/Famille.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "rules/ressources/ClientsMatieres.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/ressources/ContexteListesRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessources.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/EtatSession.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QCursor>

namespace orv {

uint32_t TMondeColonnesClassesProgramme::NombreSelectionnes()
{
    // The selections are indexed by list kind, so the enumerator serves directly as the position;
    // this counts the promotion list's selection whichever list is in front.
    return uint32_t(SelectionsDesListes()[size_t(TypeGenreListe::GL_Classe)].Selection.Count());
}

// The base class and several members are built from the same base and settings. FEnveloppes has
// its initialiser in the class and reads FBase, so FBase must stay declared before it.
TMondeListeClasseProgramme::TMondeListeClasseProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                       TFicheSelection& ASelection,
                                                       TSourceObjetDomainePrincipal AObjetDomaine)
    : TMondeListeRessourcesProgramme(ABase, AParametres), FBase(ABase), FParametres(AParametres),
      FRubriques(AParametres, TypeGenreFamilles::GF_Classes), FColonnes(ABase, ASelection),
      FObjetDomaine(std::move(AObjetDomaine))
{
}

TMondeListeClasseProgramme::~TMondeListeClasseProgramme() = default;

// ---- the columns' world

TypeColonneClasse TMondeListeClasseProgramme::ColonneTri()
{
    return FParametres.TriAffichage.ColonneClasse();
}

TypeDomaine TMondeListeClasseProgramme::DomainePresence(uint32_t ARessource)
{
    return SemainesDePresenceRessource(FBase, ARessource);
}

// A part is unavailable when its promotion is.
TypeDomaine TMondeListeClasseProgramme::DomaineIndisponibiliteTotale(uint32_t ARessource)
{
    // NumeroMere turns a part into its promotion before the weeks are read. Without the request
    // object the number is used as given.
    const TRequetesRessources* requetes = FBase.RequetesRessources();
    return SemainesIndisponiblesRessource(FBase, requetes ? requetes->NumeroMere(ARessource) : ARessource);
}

QString TMondeListeClasseProgramme::TexteSemainePresence(uint32_t ARessource, uint32_t ASemaine)
{
    // The text combines the resource's own number with the unavailable weeks of its promotion, so
    // a part's text agrees with DomaineIndisponibiliteTotale.
    return TexteSemainePresenceRessource(FBase, ARessource, ASemaine, DomaineIndisponibiliteTotale(ARessource));
}

bool TMondeListeClasseProgramme::CurseurSurBoutonDeploiement(const TOzMCustomAbstractList& AListe, int32_t ACol,
                                                             int32_t ARow, int32_t ALargeur)
{
    // The cursor is read at the moment of the call and brought into viewport coordinates, the ones
    // CellRect is compared in here. The button is the first ALargeur pixels of the cell: with a
    // left edge at 40 and a width of 16, x from 40 to 55 hits and 56 does not.
    const QPoint point = AListe.viewport()->mapFromGlobal(QCursor::pos());
    const QRect cellule = AListe.CellRect(ACol, ARow);
    return cellule.contains(point) && point.x() < cellule.left() + ALargeur;
}

bool TMondeListeClasseProgramme::ChoisirCursusDePromo(uint32_t APromotion, uint32_t ANumeroCalendrier)
{
    // The chooser takes a list of promotions; a single one is wrapped to use the same path.
    return ChoisirCursusDePromosProgramme(FBase, {APromotion}, ANumeroCalendrier);
}

TStatut TMondeListeClasseProgramme::RenommerPartition(uint32_t APartition, const QString& ANom)
{
    TypePartition partition;
    // The part may have been deleted since the row was drawn, so its record is read first and a
    // missing one ends in a failure that carries a message for the user.
    if (!FBase.XiPartition()->TryGet(APartition, partition))
        return TStatut::Echec(Txt_(u"SupConstArticleNExistePlus"));
    // The service is given the class and the present name rather than the part's number, so the
    // name must come from the record just read, before the change.
    return RenommerPartitionPourClasses(FBase, {partition.NumeroClasse}, partition.Nom, ANom);
}

TStatutOu<uint32_t> TMondeListeClasseProgramme::CreerPromotion(const QString& ACode, const QString& ANom)
{
    // The caller supplies only code and name; the head count comes from the user's default.
    return CreerClasseViaService(FBase, ACode, ANom, FParametres.EffectifClasseParDefaut());
}

// The new promotion is listed at once: its own row is marked extracted for this user's list.
void TMondeListeClasseProgramme::MarquerPromotionExtraite(uint32_t APromotion)
{
    TXiRelationRessources* relations = FBase.XiRelationRessources();
    // A promotion's own row is the relation that has it on both sides. Number 0 means there is no
    // such relation, and then nothing is marked.
    if (const uint32_t r = relations->NumeroArticleDeRessource1EtRessource2(APromotion, APromotion); r != 0) {
        TypeRelationRessources relation = relations->Get(r);
        // Written only when the flag really changes, so marking a promotion twice causes no second
        // modification.
        if (!relation.EstExtrait) {
            relation.EstExtrait = true;
            relations->ModifierCS(r, relation);
        }
    }
}

// ---- the list's world

TContexteListesRessources TMondeListeClasseProgramme::ContexteTable()
{
    TContexteListesRessources c;
    // The context is filled in two passes over the same object: first the user's settings and
    // unfolded headings, then what the base supplies.
    RenseignerContexteSelonParametres(c, FParametres, FRubriques, TypeGenreOccupation::GOccup_Classe);
    CompleterContexteListesRessources(c, FBase);
    return c;
}

void TMondeListeClasseProgramme::DefinirColonneTri(TypeColonneClasse AColonne)
{
    // The settings hold the column as a single byte, so the enumerator's value must fit in 0 to
    // 255.
    FParametres.TriAffichage.ChampsListeClasse = uint8_t(AColonne);
}

// The printed promotion list's sort column, kept with the user's settings.
TypeColonneClasse TMondeListeClasseProgramme::ColonneTriImpression()
{
    // The stored byte is turned back into a column by ColonneDeRang, the counterpart of the cast
    // in DefinirColonneTriImpression. This setting is separate from the on-screen sort column.
    return ColonneDeRang<TypeColonneClasse>(FParametres.TriImpression.ChampsImpressionListeClasse);
}

void TMondeListeClasseProgramme::DefinirColonneTriImpression(TypeColonneClasse AColonne)
{
    FParametres.TriImpression.ChampsImpressionListeClasse = uint8_t(AColonne);
}

bool TMondeListeClasseProgramme::AfficherPartitionDansListe()
{
    return FParametres.AfficherPartitionDansListe();
}

bool TMondeListeClasseProgramme::AvecComposantes()
{
    return FParametres.GetAvecComposantes(TypeGenreRessource::Classe);
}

void TMondeListeClasseProgramme::BasculerAvecComposantes()
{
    // The new value is the opposite of what AvecComposantes reads now, so two calls restore the
    // first state.
    FParametres.SetAvecComposantes(TypeGenreRessource::Classe, !AvecComposantes());
}

bool TMondeListeClasseProgramme::ListeSelectionElevesDeployee()
{
    return FParametres.ListeSelectionElevesDeployee();
}

bool TMondeListeClasseProgramme::Droit(TypeDroitListeClasse ADroit)
{
    // Each right is asked of the base at every call. The switch has no default, which lets a
    // compiler warn when an enumerator is added without its case.
    switch (ADroit) {
    case TypeDroitListeClasse::Creation: return DroitUtilisateurCreationDeDiplome(FBase);
    case TypeDroitListeClasse::Modification: return DroitUtilisateurModificationDeDiplome(FBase);
    case TypeDroitListeClasse::ModificationTD: return DroitUtilisateurModificationDeTD(FBase);
    case TypeDroitListeClasse::Suppression: return DroitUtilisateurSuppressionDeDiplome(FBase);
    }
    // Reached only by a value outside the cases above, which is refused.
    return false;
}

// The frames of the current display refresh in place: rebuilding them would free the list
// the user is clicking in, under its own handler.
// The main window's week panel, with the connected user's calendars.
void TMondeListeClasseProgramme::SuivreCalendrier(uint32_t ACalendrier)
{
    // Each link of the chain may be missing: the source function, the object, its panel, the
    // user's network base or its visibilities. One missing link means no calendar is followed,
    // without any message.
    const TObjetDomainePrincipal* objet = FObjetDomaine ? FObjetDomaine() : nullptr;
    TSXSkinObjetDomaine* panneau = objet ? objet->Panneau() : nullptr;
    const auto* net = NetBaseDeLaBaseEn<const TSupNetBaseUtilisateur>(FBase);
    const TVisibilites* visibilites = net ? net->Visibilites() : nullptr;
    if (!panneau || !visibilites)
        return;
    const TCalendriersUtilisateurConnecte calendriers(*visibilites, FParametres);
    (void)SuivreCalendrierObjetDomaine(*panneau, calendriers, ACalendrier);
}

std::vector<std::pair<uint32_t, QString>> TMondeListeClasseProgramme::FamillesDeClasses()
{
    return IdentsEtNomsFamillesDuGenre(FBase, TypeGenreFamilles::GF_Classes);
}

TConfigurationListeClasse TMondeListeClasseProgramme::ConfigurationColonnes()
{
    // Without configuration, the four fields below keep the initial values of the structure.
    TConfigurationListeClasse c;
    if (const TParametresConfiguration* p = FBase.ParametresConfiguration()) {
        c.ModulesEtCursusActives = p->FModulesEtCursusActives;
        c.GestionParEleves = p->FGestionParEleves;
        c.GestionEffectifSaisi = p->FGestionEffectifSaisi;
        c.ActivationCFA = p->FActivationCFA;
    }
    // Every display mode other than duration counts as a ratio for the explanation text.
    const bool ratio =
        FParametres.GetGenreAffichageOccup(TypeGenreOccupation::GOccup_Classe) != TypeAffichageOccupation::AOccup_Duree;
    c.ExplicationOccupation = TexteCalculTauxOccupation(FBase, ratio, true);
    return c;
}

bool TMondeListeClasseProgramme::GestionParEleves()
{
    return FBase.ParametresConfiguration() && FBase.ParametresConfiguration()->FGestionParEleves;
}

QString TMondeListeClasseProgramme::NomClasseSelonLibelles(uint32_t AClasse)
{
    // An unknown number gives an empty name; existence is tested first so that Get is reached only
    // for a present record.
    return FBase.XiRessource()->Existe(AClasse) ? FBase.XiRessource()->Get(AClasse).Nom : QString();
}

void TMondeListeClasseProgramme::BasculerDeploiementPromotion(uint32_t AClasse, bool AAvecPartitions)
{
    TPartition::BasculerDeploiementClasse(FBase, AClasse, AAvecPartitions);
}

void TMondeListeClasseProgramme::ModifierDeploiementPartition(uint32_t APartition, bool ADeployee)
{
    TPartition::DeployerPartition(FBase, APartition, ADeployee);
}

bool TMondeListeClasseProgramme::SupprimerRessourcesAvecConfirmation(const std::vector<uint32_t>& ARelations,
                                                                      bool& AConfirme)
{
    // The result and AConfirme say different things. Nothing to delete gives true with AConfirme
    // false, a declined question gives false, and an accepted one gives true with AConfirme true
    // even when the service then refuses.
    AConfirme = false;
    TXiRelationRessources* relations = FBase.XiRelationRessources();
    TTableauNumeros ressources;
    // The rows arrive as relation numbers, while the service deletes resources, so each relation
    // is replaced by its second resource. Relations that no longer exist are skipped: of three
    // rows with one gone, two resources are sent.
    for (uint32_t r : ARelations)
        if (relations->Existe(r))
            ressources.push_back(relations->Get(r).NumeroRessource2);
    if (ressources.empty())
        return true;
    if (!FColonnes.ConfirmerAvecTitre(Txt_(u"SupConstConfirmationSuppression"), QString()))
        return false;
    AConfirme = true;
    // Confirmed and sent: a refusal is told here, with the service's reason.
    if (const TStatut statut = SupprimerRessources(FBase, ressources); !statut)
        FColonnes.Message(services::MsgRessourcesNonSupprimees(statut.Message()), QString());
    return true;
}

bool TMondeListeClasseProgramme::SupprimerPartiesAvecConfirmation(const std::vector<uint32_t>& AParties,
                                                                   bool ADejaConfirme)
{
    if (AParties.empty())
        return false;
    // ADejaConfirme spares the user a second question when the caller already has an agreement,
    // such as the AConfirme of SupprimerRessourcesAvecConfirmation.
    if (!ADejaConfirme && !FColonnes.ConfirmerAvecTitre(Txt_(u"SupConstConfirmationSuppression"), QString()))
        return false;
    const TStatut statut = SupprimerPartitions(FBase, AParties);
    // Unlike the deletion of resources, a refusal here is reported to the caller as false as well
    // as shown to the user.
    if (!statut) {
        FColonnes.Message(statut.Message(), QString());
        return false;
    }
    return true;
}

TDialoguesColonnesRessource TMondeListeClasseProgramme::Dialogues()
{
    TDialoguesColonnesRessource d;
    // The selected rows get the owner chosen; the list is sorted again afterwards, validated or
    // not, since its order may read the owners.
    d.ChoisirProprietaire = [hote = static_cast<IHoteEcran*>(this)] {
        // The numbers are copied before the dialog opens, and the dialog's world receives that
        // copy, so it works on the rows selected at the click.
        const std::vector<uint32_t> selection =
            SelectionsDesListes()[size_t(TypeGenreListe::GL_Classe)].Selection.CopierVersTableau();
        // With no row selected, or in consultation mode, the dialog does not open and the list is
        // not sorted again.
        if (selection.empty() || ModeAcces() == ModeAccesConsultation)
            return;
        TMondeFicheProprioBase monde(*hote, {.GenreListe = [] { return TypeGenreListe::GL_Classe; },
                                      .Selection = [selection] { return selection; },
                                      .ModuleCourant = {},
                                      .CursusCourant = {}});
        (void)ChoisirProprietaire(nullptr, TypeRessourceProprio::Ressource, monde);
        // The list is looked up after the dialog has closed, not kept from before, and there may
        // be none displayed by then.
        if (const Possede<TListeCouranteClasses> liste = ListeClassesAffichee())
            liste->Retrier();
    };
    // Listed by families, the promotions given another family move under other headers: the
    // list is made again.
    d.ChoisirFamille = [this](uint32_t, const TypeInfosEdition& AEdition) {
        // A chooser that is not validated returns false and leaves the list as it is. The first
        // argument is ignored because the chooser works on the current list's selection.
        if (!ChoisirFamillesListeCourante(FBase, AEdition))
            return false;
        if (const Possede<TListeCouranteClasses> liste = ListeClassesAffichee())
            liste->ActualiserListe();
        return true;
    };
    return d;
}

} // namespace orv
