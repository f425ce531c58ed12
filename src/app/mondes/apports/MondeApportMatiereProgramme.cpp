/*
 * Connects the subject-contribution screens to the open base and the connected user. Selection,
 * names and rights are read at each call, while display choices are read from and written to the
 * user's settings directly. The object owns a client view of those settings and a cursus context
 * built on it, which the display and the cursus print both start from. Questions, waiting, column
 * choice and course creation are handed to the program's shared functions.
 */
#include "app/mondes/apports/MondeApportMatiereProgramme.h"

#include "app/mondes/classes/MondeChoixCursusDePromoProgramme.h"
#include "app/mondes/creationcursus/MondeCreationCoursDuCursusProgramme.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/acces/ServicesCursus.h"
#include "display/moteur/RafraichirAffichage.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "rules/noms/NomsRessources.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/application/ProceduresAttente.h"
#include "screens/colonnes/ChoixColonnesListe.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/apports/EcrParamApportMatiere.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QApplication>

namespace orv {

TMondeApportMatiereProgramme::TMondeApportMatiereProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, TFicheSelection& ASelection,
                                                           std::function<void(const std::vector<uint32_t>&)> ASelectionCoursCrees)
    : THoteEcranProgramme(ABase, AParametres), FBase(ABase), FFicheSelection(ASelection),
      FSelectionCoursCrees(std::move(ASelectionCoursCrees)), FParametres(AParametres), FClient(ClientParametresUtilisateur(AParametres))
{
    // The context is built on *FClient, which must therefore be filled first. FContexte is
    // declared after FClient, so it is also freed before it.
    FContexte = FairePossede<TContexteCursus>(TContexteCursus{FBase, *FClient, {}});
}

TMondeApportMatiereProgramme::~TMondeApportMatiereProgramme() = default;

// The classes list's rows are resource relations: the promotions, TDs and options are their
// second ends.
std::vector<uint32_t> TMondeApportMatiereProgramme::RessourcesSelectionnees()
{
    return TRelationRessources::RelationsEnRessources(FBase,
        InfosListes()[size_t(TypeGenreListe::GL_Classe)].Selection.CopierVersTableau());
}

QString TMondeApportMatiereProgramme::NomRessource(uint32_t ARessource)
{
    return TNomsRessources(FBase, *FClient).NomRessource(ARessource, true, TypeGenreAffichage::GA_Liste);
}

QString TMondeApportMatiereProgramme::TexteNombreRessources(const std::vector<uint32_t>& ARessources)
{
    // One genre is collected per resource that the base can still read, repeats included. Three
    // resources of which one is gone therefore give two genres, and the text counts two.
    std::vector<TypeGenreRessource> genres;
    for (const uint32_t r : ARessources) {
        TypeRessource ressource;
        if (FBase.XiRessource()->TryGet(r, ressource))
            genres.push_back(ressource.Genre);
    }
    return TexteNombreElementsDuGenreListe(TypeGenreListe::GL_Classe, genres);
}

bool TMondeApportMatiereProgramme::DroitModificationCursus()
{
    return DroitUtilisateurModificationDeCursus(FBase);
}

bool TMondeApportMatiereProgramme::DroitCreationCours()
{
    return DroitUtilisateurCreationDeCours(FBase);
}

IServiceRessourceCursus* TMondeApportMatiereProgramme::ServiceRessourceCursus()
{
    // The interface returns a bare pointer, so the member holds the service after the call ends.
    // Each call replaces it, and the result is null when no service is obtained.
    FService = DonnerServiceRessourceCursus(FBase.ListeProxies());
    return FService.get();
}

TProprietes& TMondeApportMatiereProgramme::DispositionColonnes()
{
    // This is a reference into the settings: a change the screen makes to the layout changes the
    // settings themselves.
    return FParametres.AffichageTypesCursusDePromo;
}

bool TMondeApportMatiereProgramme::AfficherModules()
{
    return FParametres.AffichageApportsMatiereAfficherModule();
}

void TMondeApportMatiereProgramme::DefinirAfficherModules(bool AValeur)
{
    FParametres.SetAffichageApportsMatiereAfficherModule(AValeur);
}

uint32_t TMondeApportMatiereProgramme::ChoixCumul()
{
    return FParametres.ChoixAffichageApportsMatiereDiplome();
}

void TMondeApportMatiereProgramme::DefinirChoixCumul(uint32_t AValeur)
{
    FParametres.SetChoixAffichageApportsMatiereDiplome(AValeur);
}

bool TMondeApportMatiereProgramme::QuestionOuiNon(const QString& AMessage)
{
    // Only an explicit Yes counts as agreement; any other answer is a no.
    return OzmMessage(true, AMessage, QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) == mrYes;
}

void TMondeApportMatiereProgramme::RetaillerAffichageCourant()
{
    // The orv:: prefix is needed: without it the name would find this member, which would call
    // itself without end.
    orv::RetaillerAffichageCourant();
}

void TMondeApportMatiereProgramme::ExecuterAvecAttente(const std::function<void()>& ATravail)
{
    // Qualified for the same reason as in RetaillerAffichageCourant().
    orv::ExecuterAvecAttente(ATravail);
}

// The dialog's result is dropped, so the caller is not told whether a cursus was assigned.
void TMondeApportMatiereProgramme::AffecterCursus(const std::vector<uint32_t>& ARessources, uint32_t ANumeroCalendrier)
{
    (void)ChoisirCursusDePromosProgramme(FBase, ARessources, ANumeroCalendrier);
}

bool TMondeApportMatiereProgramme::ChoisirColonnes(TColonnes& AColonnes, bool& ALargeursParDefaut)
{
    // The dialog is placed over the window active at this moment, which may be null if the
    // application has none.
    return ChoisirColonnesListe(AColonnes, false, ALargeursParDefaut, QApplication::activeWindow());
}

void TMondeApportMatiereProgramme::CreerCoursDuCursus(uint32_t ARessource, const QString& ATitre)
{
    // The opener captions the dialog the same way, from the resource.
    (void)ATitre;
    (void)OuvrirCreationCoursDuCursus(FBase, FFicheSelection, ARessource, FSelectionCoursCrees);
}

void TMondeApportMatiereProgramme::AfficherParametres()
{
    // The form works on this same world, so its choices go through the setters above. It is a
    // local object and ends with this call.
    TFicheParamApportMatiere fiche(QApplication::activeWindow(), *this);
    fiche.Afficher();
}

} // namespace orv
