/*
 * Answers the room list and its columns from the open base and the connected user's settings. The
 * list's world owns the columns' world, hands it the list widget, and borrows its room names,
 * confirmation box and message box. That widget pointer may be null, so whatever needs the grid
 * goes through one accessor and checks the result. Creating, changing and deleting rooms go
 * through services whose failure is returned to the caller or shown to the user. Dialog callbacks
 * look up the displayed list when they run instead of keeping a pointer to it.
 */
#include "app/mondes/listesalles/MondeListeSalleProgramme.h"

#include "business/documents/ServicesDocuments.h"
#include "screens/documents/FicheSelectionDocumentJoint.h"
#include "app/mondes/familles/MondeChoixFamilleProgramme.h"
#include "app/mondes/listesalles/ListesCourantesRessources.h"
#include "screens/cours/creation/ProtectionCoursSalles.h"
#include "operations/protection/SourceProtectionBase.h"

#include "app/mondes/colonnes/PersonnalisationListesProgramme.h"
#include "business/familles/Familles.h"
#include "business/relations/Protections.h"
#include "business/services/EnveloppesRessources.h"
#include "business/services/Messages.h"
#include "business/services/ServicesRessources.h"
#include "business/sites/Sites.h"
#include "business/textes/TextesRessource.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/acces/Enveloppes.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/ServicesClient.h"
#include "domain/referentiel/Site.h"
#include "display/moteur/RafraichirAffichage.h"
#include "domain/matieres/Famille.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "screens/selection/ChoixFicheSelection.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/colonnes/SaisiesCelluleRessource.h"
#include "screens/listes/salles/AffichageListeSalle.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "timetable/requetes/RequetesSalles.h"

#include <QApplication>
#include <QDesktopServices>
#include <QRect>
#include <QUrl>

#include <stdexcept>

namespace orv {

namespace {

// Gives the grid's rectangle in screen coordinates, since a separate dialog window can't use
// coordinates relative to the grid's parent. A null or hidden grid gives a null rectangle.
QRect RectangleGrille(TOzMStringList* AGrille)
{
    if (!AGrille || !AGrille->isVisible())
        return {};
    return QRect(AGrille->mapToGlobal(QPoint(0, 0)), AGrille->size());
}

} // namespace

// ---- the common columns' world

TOzMStringList* TMondeColonnesSallesProgramme::Grille() const
{
    // Null until DefinirListe has supplied a list, and again if it is given null, so callers must
    // test the result.
    return FListe ? FListe->Liste() : nullptr;
}

bool TMondeColonnesSallesProgramme::AvecCreation()
{
    TOzMStringList* grille = Grille();
    // The qualifier is needed: inside this method the bare name would find the method itself, not
    // the mode constant of the namespace.
    return grille && grille->ModeState == orv::AvecCreation;
}

// Each right is asked of the base again on every call, so nothing here goes stale. A value outside
// the listed cases is refused.
bool TMondeColonnesSallesProgramme::Droit(TypeDroitColonne ADroit)
{
    switch (ADroit) {
    case TypeDroitColonne::ModificationDeTD: return DroitUtilisateurModificationDeTD(FBase);
    case TypeDroitColonne::ModificationDeDiplome: return DroitUtilisateurModificationDeDiplome(FBase);
    case TypeDroitColonne::ModificationDeProf: return DroitUtilisateurModificationDeProf(FBase);
    case TypeDroitColonne::ModificationDeSalle: return DroitUtilisateurModificationDeSalle(FBase);
    }
    return false;
}

bool TMondeColonnesSallesProgramme::RessourceProtegee(uint32_t ARessource)
{
    return RessourceProtegeePourUtilisateurConnecte(FBase, ARessource);
}

// A number with no article gives an empty name; the existence test comes first so that Get is
// reached just for known resources.
QString TMondeColonnesSallesProgramme::NomRessource(uint32_t ARessource)
{
    return FBase.XiRessource()->Existe(ARessource) ? FBase.XiRessource()->Get(ARessource).Nom : QString();
}

QString TMondeColonnesSallesProgramme::NomProprietaire(uint32_t ARessource)
{
    return NomProprietaireRessource(FBase, ARessource);
}

// On false, ALu keeps what the caller had put in it, so the result must be tested before ALu is
// read.
bool TMondeColonnesSallesProgramme::LireRessource(uint32_t ARessource, TypeRessource& ALu)
{
    if (!FBase.XiRessource()->Existe(ARessource))
        return false;
    ALu = FBase.XiRessource()->Get(ARessource);
    return true;
}

// Zero stands for a room without a group; EstSalleDeGroupe and CapaciteGroupeDeSalle both rely on
// that.
uint32_t TMondeColonnesSallesProgramme::GroupeDeSalle(uint32_t ASalle)
{
    return FBase.RequetesSalles()->NumeroGroupeDeSalles(ASalle);
}

// The capacity is the headcount entered on the group's own resource, not a sum over its rooms. If
// room 12 belongs to group 40 and group 40 has 90 entered, the answer is 90; a room without a
// group gives 0.
uint32_t TMondeColonnesSallesProgramme::CapaciteGroupeDeSalle(uint32_t ASalle)
{
    const uint32_t groupe = GroupeDeSalle(ASalle);
    return groupe ? FBase.XiRessource()->Get(groupe).EffectifSaisi : 0;
}

// Rooms have no separate long label here, so the plain name serves, empty for an unknown number.
QString TMondeColonnesSallesProgramme::LibelleLong(uint32_t ARessource)
{
    return NomRessource(ARessource);
}

// Counts the selection shared by the lists of this genre, not the widget's own, so it answers even
// when no list has been supplied.
uint32_t TMondeColonnesSallesProgramme::NombreSelectionnes()
{
    return uint32_t(SelectionsDesListes()[size_t(TypeGenreListe::GL_Salle)].Selection.Count());
}

// This and the two methods below give 0 when the base has no time settings, so callers that divide
// by the result must check it first.
uint32_t TMondeColonnesSallesProgramme::PlacesParJour()
{
    return FBase.ParametresTemps() ? FBase.ParametresTemps()->PlacesParJour() : 0;
}

uint32_t TMondeColonnesSallesProgramme::PlacesParHeure()
{
    return FBase.ParametresTemps() ? FBase.ParametresTemps()->PlacesParHeure() : 0;
}

uint32_t TMondeColonnesSallesProgramme::PlacesParSemaine()
{
    return FBase.ParametresTemps() ? FBase.ParametresTemps()->PlacesParSemaine() : 0;
}

// Derived by whole division: 100 places a week at 20 a day make 5 days. Without the test, a base
// lacking time settings would cause a division by zero.
uint32_t TMondeColonnesSallesProgramme::JoursOuvres()
{
    const uint32_t parJour = PlacesParJour();
    return parJour ? PlacesParSemaine() / parJour : 0;
}

// Pairs each site's number with its name, in the order the table lists its numbers. A base without
// a site table gives an empty list.
std::vector<std::pair<uint32_t, QString>> TMondeColonnesSallesProgramme::Sites()
{
    std::vector<std::pair<uint32_t, QString>> r;
    TXiSite* sites = FBase.XiSite();
    if (!sites)
        return r;
    for (uint32_t s : sites->NumerosArticles())
        r.emplace_back(s, sites->Get(s).Nom);
    return r;
}

// The visibility of data filtering is changed by the main menu's commands.
bool TMondeColonnesSallesProgramme::BasculerVisibilite(uint32_t)
{
    return false;
}

void TMondeColonnesSallesProgramme::ActualiserApresVisibilite()
{
    orv::RafraichirAffichageCourant(false, true);
}

// The three cell inputs share one pattern: they open over the grid's cell, or, with no grid,
// return a fixed result and leave the caller's value untouched.
TSaisieCellule TMondeColonnesSallesProgramme::SaisirTexteCellule(const TypeInfosEdition& AEdition,
                                                                 int32_t ALongueurMax, bool AObligatoire,
                                                                 bool AMotDePasse, QString& ATexte)
{
    TOzMStringList* grille = Grille();
    // Qualified to reach the namespace's function; the bare name would find this method.
    return grille ? orv::SaisirTexteCellule(*grille, AEdition, ALongueurMax, AObligatoire, AMotDePasse, ATexte)
                  : TSaisieCellule{false, true};
}

TSaisieCellule TMondeColonnesSallesProgramme::SaisirEntier(const TypeInfosEdition& AEdition, int32_t AMin, int32_t AMax,
                                                           const QString& AMessage, int32_t& AValeur)
{
    TOzMStringList* grille = Grille();
    return grille ? SaisirEntierCellule(*grille, AEdition, AMin, AMax, AMessage, AValeur) : TSaisieCellule{false, true};
}

TSaisieCellule TMondeColonnesSallesProgramme::SaisirDuree(const TypeInfosEdition& AEdition, int32_t AMaxMinutes,
                                                          int32_t& AMinutes)
{
    TOzMStringList* grille = Grille();
    return grille ? SaisirDureeCellule(*grille, AEdition, AMaxMinutes, AMinutes) : TSaisieCellule{false, true};
}

// The grid's screen rectangle goes with the request; it is null when no grid is visible, so the
// selection dialog can be asked for even then.
TChoixSelection TMondeColonnesSallesProgramme::Choisir(const QString& ATitre, const QStringList& ALignes,
                                                       int32_t ALargeurColonne)
{
    return ChoisirTexteDansFicheSelection(FDialogue, ATitre, ALignes, ALargeurColonne, RectangleGrille(Grille()));
}

// Yes is the one answer that confirms; any other way of leaving the box counts as a refusal.
bool TMondeColonnesSallesProgramme::ConfirmerAvecTitre(const QString& AMessage, const QString& ATitre)
{
    return OzmMessage(true, AMessage, ATitre, TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) == mrYes;
}

// ---- the room list's world

TMondeListeSalleProgramme::TMondeListeSalleProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, TFicheSelection& ASelection)
    : TMondeListeRessourcesProgramme(ABase, AParametres), FBase(ABase), FParametres(AParametres), FRubriques(AParametres, TypeGenreFamilles::GF_Salles), FColonnes(ABase, ASelection)
{
}

TMondeListeSalleProgramme::~TMondeListeSalleProgramme() = default;

// Built afresh on each call, first from the user's settings and then completed from the base, so a
// changed setting is picked up by the next call.
TContexteListesRessources TMondeListeSalleProgramme::ContexteTable()
{
    TContexteListesRessources c;
    RenseignerContexteSelonParametres(c, FParametres, FRubriques, TypeGenreOccupation::GOccup_Salle);
    CompleterContexteListesRessources(c, FBase);
    return c;
}

// The saved print sort holds column ranks as bytes while the displayed columns arrive as names.
// The function passed here turns a rank into its column name so that the two can be compared.
void TMondeListeSalleProgramme::ReparerTriImpression(const std::vector<QString>& AColonnesAffichees)
{
    TTriImpressionListes::Reparer(FParametres.TriImpression.ChampsImpressionListeSalle, colonnestri::ColSalleNom,
                                  AColonnesAffichees, [](uint8_t AChamp) {
                                      return NomColonneSalle(ColonneDeRang<TypeColonneSalle>(AChamp));
                                  });
}

TypeColonneSalle TMondeListeSalleProgramme::ColonneTri()
{
    return FParametres.TriAffichage.ColonneSalle();
}

void TMondeListeSalleProgramme::DefinirColonneTri(TypeColonneSalle AColonne)
{
    // The setting is one byte wide, so column values must stay within 0 to 255: a value of 300
    // would be stored as 44.
    FParametres.TriAffichage.ChampsListeSalle = uint8_t(AColonne);
}

uint32_t TMondeListeSalleProgramme::EffectifSallesParDefaut()
{
    // Negative settings are raised to 0 before the conversion to unsigned; otherwise -5 would
    // become 4294967291.
    return uint32_t(std::max(FParametres.EffectifSallesParDefaut(), 0));
}

bool TMondeListeSalleProgramme::AvecComposantes()
{
    return FParametres.GetAvecComposantes(TypeGenreRessource::Salle);
}

void TMondeListeSalleProgramme::BasculerAvecComposantes()
{
    FParametres.SetAvecComposantes(TypeGenreRessource::Salle, !AvecComposantes());
}

// Like the columns' rights, these are read from the base at each call, and an unlisted value is
// refused.
bool TMondeListeSalleProgramme::Droit(TypeDroitListeSalle ADroit)
{
    switch (ADroit) {
    case TypeDroitListeSalle::Creation: return DroitUtilisateurCreationDeSalle(FBase);
    case TypeDroitListeSalle::Modification: return DroitUtilisateurModificationDeSalle(FBase);
    case TypeDroitListeSalle::Suppression: return DroitUtilisateurSuppressionDeSalle(FBase);
    }
    return false;
}

// The frames of the current display refresh in place: rebuilding them would free the list
// the user is clicking in, under its own handler.

std::vector<std::pair<uint32_t, QString>> TMondeListeSalleProgramme::FamillesDeSalles()
{
    return IdentsEtNomsFamillesDuGenre(FBase, TypeGenreFamilles::GF_Salles);
}

bool TMondeListeSalleProgramme::SitesAffiches()
{
    return TSites(FBase).GetAAfficherColonneDe(TypeGenreSiteDe::SiteDeSalle);
}

// The hint has two lines. The first ends with the total or partial wording according to the
// occupancy setting at the time of the call, and the second is the same in both cases.
QString TMondeListeSalleProgramme::HintOccupation()
{
    return Txt_(u"EcrSalleHintOcc1") + QLatin1Char(' ')
           + Txt_(FParametres.OccupationTotale() ? u"EcrParametrePreferenceDonneesApportOccTotale"
                                                 : u"EcrParametrePreferenceDonneesApportOccPartielle")
           + QStringLiteral("\r\n") + Txt_(u"EcrSalleHintOcc2") + QLatin1Char(' ') + Txt_(u"EcrSalleHintOcc3");
}

QString TMondeListeSalleProgramme::NomSalleSelonLibelles(uint32_t ASalle)
{
    return FColonnes.NomRessource(ASalle);
}

// The new room is listed at once: its own row is marked extracted for this user's list.
TStatutOu<uint32_t> TMondeListeSalleProgramme::CreerSalle(const QString& ACode, const QString& ANom,
                                                          uint32_t AEffectif)
{
    TStatutOu<uint32_t> cree = CreerSalleViaService(FBase, ACode, ANom, AEffectif);
    // On failure the service's status is returned as it is and no relation is touched.
    if (!cree)
        return cree;
    const uint32_t salle = cree.Valeur();
    TXiRelationRessources* relations = FBase.XiRelationRessources();
    // A room's own row in the list is the relation that links the room to itself, hence the same
    // number twice. When there is none, marking is skipped and the creation still succeeds.
    if (const uint32_t r = relations->NumeroArticleDeRessource1EtRessource2(salle, salle); r != 0) {
        TypeRelationRessources relation = relations->Get(r);
        // The row is written back just when the mark changes, which spares a needless modification
        // of the base.
        if (!relation.EstExtrait) {
            relation.EstExtrait = true;
            relations->ModifierCS(r, relation);
        }
    }
    return salle;
}

// A refusal or an exception fails with the service's reason.
TStatut TMondeListeSalleProgramme::ModifierAccessibleALaReservation(uint32_t ASalle, bool AValeur)
{
    return enveloppes::Modifier<IServiceSalle>(FBase, [&](IServiceSalle& AService) {
        // The service works on a table of rooms, so the single room is wrapped in a table of one.
        return AService.ModifierAccessibleALaReservationTableau(TTableauNumeros{ASalle}, AValeur,
                                                                TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    });
}

// The attached-documents dialog over the room's own documents (no programme content to tick),
// sent to the base through its document service, files opened by the desktop.
void TMondeListeSalleProgramme::EditerDocumentsJoints(uint32_t ASalle)
{
    TContexteDocumentsJoints contexte = ContexteDocumentsJointsParDefaut(FBase);
    TBaseXiOV* base = &FBase;
    contexte.Base = base;
    // The service is fetched each time the dialog asks for it, and the base is captured as a
    // pointer that must stay valid while the dialog is open.
    contexte.Service = [base] { return DonnerServiceDocumentJoint(base->ListeProxies()); };
    contexte.Ouvrir = [](const QUrl& AUrl) { return QDesktopServices::openUrl(AUrl); };
    contexte.AffichageSalles = true;
    // The context is moved into the dialog, so every field of it must be set before this point.
    TFicheSelectionDocumentJoint fiche(std::move(contexte), QApplication::activeWindow());
    // The room's number is what travels in this field, whatever its name suggests.
    fiche.FNumeroProfesseurPourCreation = ASalle;
    fiche.FTabNumeroProgrammeContenu = {0};
    (void)fiche.ActualiserListeDocumentJoint();
    (void)fiche.Executer();
}

// Takes the numbers of list relations, not of rooms. True means that the user confirmed and the
// service reported success; nothing to delete, a refusal and a failure all give false.
bool TMondeListeSalleProgramme::SupprimerSalles(const std::vector<uint32_t>& ARelations)
{
    TXiRelationRessources* relations = FBase.XiRelationRessources();
    TTableauNumeros salles;
    // Relations that no longer exist are skipped; for the others the room is the second resource
    // of the relation.
    for (uint32_t r : ARelations)
        if (relations->Existe(r))
            salles.push_back(relations->Get(r).NumeroRessource2);
    // Tested before the question, so the user isn't asked to confirm an empty deletion.
    if (salles.empty())
        return false;
    if (!FColonnes.ConfirmerAvecTitre(Txt_(u"SupConstConfirmationSuppression"), QString()))
        return false;
    const TStatut statut = SupprimerRessources(FBase, salles);
    if (statut)
        return true;
    // The service's reason is shown here, because the caller receives just false.
    FColonnes.Message(services::MsgRessourcesNonSupprimees(statut.Message()), QString());
    return false;
}

// The family callback captures this world, so the returned dialogs must not be used after it is
// destroyed.
TDialoguesColonnesRessource TMondeListeSalleProgramme::Dialogues()
{
    TDialoguesColonnesRessource d;
    // Listed by families, the rooms given another family move under other headers: the list
    // is made again.
    d.ChoisirFamille = [this](uint32_t, const TypeInfosEdition& AEdition) {
        if (!ChoisirFamillesListeCourante(FBase, AEdition))
            return false;
        // Looked up after the choice has been made, and null when no room list is displayed. The
        // choice still counts as done in that case.
        if (const Possede<TListeCouranteSalles> liste = ListeSallesAffichee())
            liste->ActualiserListe();
        return true;
    };
    d.EditerDroitsAcces = [base = &FBase](uint32_t ASalle) {
        if (ASalle == 0)
            return false;
        // The source and the modifications are locals handed to the dialog function, so they must
        // live until it returns.
        TSourceProtectionBase source(*base, true);
        TModificationsProtectionServices modifications(*base);
        // Access rights don't move a room to another family header, so updating the selected lines
        // is enough and the list isn't rebuilt.
        return ModifierProtectionSelection(false, {ASalle}, source, modifications, [] {
            if (const Possede<TListeCouranteSalles> liste = ListeSallesAffichee())
                liste->MettreAJourLignes(liste->Selection(), true);
        });
    };
    return d;
}

} // namespace orv
