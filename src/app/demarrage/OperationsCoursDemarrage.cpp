#include "app/demarrage/OperationsCoursDemarrage.h"

#include "app/demarrage/FichesCoursDemarrage.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "business/parcours/BaseCourante.h"
#include "operations/fiche/FichesBaseChargee.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/ApplicationSarvex.h"
#include "business/calendriers/Calendriers.h"
#include "business/cumuls/MiseAJourOccupation.h"
#include "business/feries/JoursFeries.h"
#include "business/relations/Protections.h"
#include "business/rubriques/Rubrique.h"
#include "screens/cours/fiche/CommandesFicheCours.h"
#include "users/base/DroitsUtilisateur.h"
#include "domain/temps/ParametresTemps.h"
#include "editing/semaines/EditionSemainesCours.h"
#include "timetable/base/BaseXiOV.h"
#include "operations/cours/CommandesCoursFiche.h"
#include "operations/cours/SelectionFicheCours.h"
#include "operations/fiche/FicheCours.h"
#include "rules/traitement/ParametresTraitement.h"
#include "screens/cours/domaine/ObjetDomaineOV.h"
#include "screens/cours/fiche/AbonneDiagnosticFicheCours.h"
#include "screens/cours/fiche/GestionFicheCours.h"
#include "screens/cours/fiche/SynchronisationRessourcesFiche.h"
#include "screens/planning/cadres/FrameGrille.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TOperationsCoursDemarrage::TOperationsCoursDemarrage(const TFichesCoursDemarrage& AFiches,
                                                     TFonctionGestionBaseChargee AGestion,
                                                     std::function<TBaseXiOV*()> ABase,
                                                     TSourceObjetDomainePrincipal AObjetDomaine,
                                                     std::function<IPtr<IDefinitionImpressionOV>()> ACatalogue)
    : FGestion(std::move(AGestion))
{
    FContexte = FairePossede<TContexteOperationsCoursProgramme>(
        TSourcesContexteOperationsCours{.DomaineTraitement = [&AFiches] { return AFiches.DomaineTraitement(); },
                                        .FicheCours = [this] { return FicheCours(); },
                                        .Base = std::move(ABase),
                                        .ObjetDomainePrincipal = AObjetDomaine,
                                        .Catalogue = std::move(ACatalogue)});
    // The sheet stays above the program's main form, whichever it is when the sheet is made.
    FFenetreFiche = FairePossede<TGestionFicheCours>(
        [] {
            TApplicationSarvex* application = DonnerApplicationSarvex();
            return application ? application->FichePrincipale() : nullptr;
        },
        [this] { return FicheCours(); });
    FContexte->DefinirFicheCours(FFenetreFiche.get());

    // The sheet told by the grids: the user's display weeks, the course list's selection.
    TContexteDiagnosticFicheCours& abonne = FFenetreFiche->AbonneGrilles().Contexte();
    abonne.DomaineAffichage = [] {
        const TParametresUtilisateur* p = DonnerParametresUtilisateur();
        return p ? p->DomaineAffichage() : DomainePlein;
    };
    abonne.DomaineSeance = [&AFiches] { return AFiches.DomaineTraitement(); };
    abonne.DefinirSemainesTraitement = [&AFiches](const TypeDomaine& ASemaines) {
        if (TParametresTraitement* t = AFiches.ParametresTraitement())
            t->SetSemaines(ASemaines);
    };
    abonne.SelectionnerCours = [this](TypeFicheCours& AFiche) {
        TContexteOperationsCours contexte = FContexte->Contexte();
        SelectionnerEnsembleCoursDansFicheCours(contexte, AFiche.Cours, false, true);
    };
    // The lists beside the grids follow the marked courses, as the user shows parts, classes
    // and groups alone or not.
    abonne.SynchroniserRessourcesCourantes = [](TypeFicheCours& AFiche) {
        const TParametresUtilisateur* p = DonnerParametresUtilisateur();
        if (!p)
            return;
        SynchroniserRessourcesCourantesAvecFiche(
            AFiche, {p->AfficherPartieSeuleSurGrille(), p->AfficherClasseSeuleSurGrille(), p->AfficherGroupeSeuleSurGrille()},
            SelectionsDesListes(), GenreListeCourante());
    };

    // The week panel follows the sheet's single course and its first selected line.
    TContexteObjetDomaineOV panneau;
    panneau.ObjetPrincipal = std::move(AObjetDomaine);
    panneau.Fiche = [this] { return FicheCours(); };
    panneau.RubriqueCourante = [this](uint32_t& ARessource, uint32_t& ARelation) {
        TypeFicheCours* fiche = FicheCours();
        const std::vector<uint32_t> lignes = FFenetreFiche->RubriquesSelectionnees();
        const TRubrique* r = fiche && !lignes.empty() ? fiche->TRubriqueNumero(lignes.front()) : nullptr;
        if (!r || r->GenreRubrique() == TypeGenreRubrique::RubSalleDemande)
            return false;
        ARessource = r->NumeroRessource();
        ARelation = r->NumeroRelationCours;
        return true;
    };
    FObjetDomaine = CreerPartage<TObjetDomaineOV>(std::move(panneau));
    FContexte->DefinirObjetDomaine(FObjetDomaine.get());

    // The line commands: the panel's resource row, the user's rights on the sheet's course.
    TContexteCommandesFicheCours& commandes = FFenetreFiche->ContexteCommandes();
    commandes.EditeurRessource = [this] { return FObjetDomaine->EditeurDuRang(RD_Ressource); };
    commandes.PanneauAMettreAJour = [this] {
        if (FObjetDomaine->Contexte().DemanderRafraichissement)
            FObjetDomaine->Contexte().DemanderRafraichissement();
    };
    commandes.DroitModificationCours = [this] {
        TBaseXiOV* base = FContexte->Base();
        return base && DroitUtilisateurModificationDeCours(*base);
    };
    commandes.AccesSallesCoursProteges = [this] {
        TBaseXiOV* base = FContexte->Base();
        return base && DroitUtilisateurAccesSallesDesCoursProteges(*base);
    };
    commandes.DroitEnvoiMails = [this] {
        TBaseXiOV* base = FContexte->Base();
        return base && DroitUtilisateurActivationEnvoiMails(*base);
    };
    commandes.DroitEnvoiSMS = [this] {
        TBaseXiOV* base = FContexte->Base();
        return base && DroitUtilisateurActivationEmissionSMS(*base);
    };
    // A line of the sheet is edited from the course displays, the grids, the programmes, the
    // general and resource plannings, the courses of a resource and the services.
    commandes.EditionOfferte = [this] {
        const TypeGenreListe genre = GenreListeCourante();
        if (genre == TypeGenreListe::GL_Cours || genre == TypeGenreListe::GL_DemandeReservation)
            return true;
        const IEcransOperationsCours& ecrans = FContexte->Contexte().Ecrans;
        const QString affichage = ecrans.IdentifiantNiveau2();
        return affichage == QLatin1String("GRILLEOZMNG") || affichage == QLatin1String("PROGRAMME")
               || affichage == QLatin1String("PLANNINGGENERALNG") || affichage == QLatin1String("PLANNINGRESSNG")
               || ecrans.EcranCoursParRessourceOuvert() || ecrans.EcranServicesActif();
    };
    commandes.DomaineSeance = [&AFiches] { return AFiches.DomaineTraitement(); };
    // A line's own week editor applies its weeks at the place a course was dragged to on the
    // week panel, else at no place.
    commandes.AppliquerDomaineEdite = [this](uint8_t AGenre, const TypeEtatLigneDomaine& AEditeur) {
        TypeFicheCours* fiche = FicheCours();
        if (!fiche)
            return;
        uint32_t place = fiche->Base().ParametresTemps() ? fiche->Base().ParametresTemps()->NONPLACE() : 0;
        if (FObjetDomaine->PlaceDragInitialisee())
            place = FObjetDomaine->PlaceDrag();
        uint8_t genre = AGenre;
        (void)FContexte->EditionSemaines().AppliquerModificationDomaine(false, genre, AEditeur, place);
    };
    // A line released over a grid is shown there, from the course, request and student lists and
    // from the resource lists outside the services screen; the sheet never removes it then.
    commandes.DepotSurGrilleAutorise = [this] {
        using GL = TypeGenreListe;
        switch (GenreListeCourante()) {
        case GL::GL_Eleve:
        case GL::GL_Cours:
        case GL::GL_DemandeReservation:
        case GL::GL_SuiviDeDemandes: return true;
        case GL::GL_Professeur:
        case GL::GL_Classe:
        case GL::GL_Groupe:
        case GL::GL_Salle: return !FContexte->Contexte().Ecrans.EcranServicesActif();
        default: return false;
        }
    };
    commandes.GrilleSousPoint = [](const QPoint& AGlobal) { return FrameGrilleSousPoint(AGlobal) != nullptr; };
    commandes.DeposerSurGrille = [](const QPoint& AGlobal, const TypeRessourceEx& ARessource) {
        TFrameGrille* frame = FrameGrilleSousPoint(AGlobal);
        return frame != nullptr && frame->DeposerRessource(ARessource);
    };
    commandes.CoursCourantProtege = [this] {
        TypeFicheCours* fiche = FicheCours();
        return fiche && !fiche->Cours.empty() && CoursProtegePourUtilisateurConnecte(fiche->Base(),
                                                                                     *fiche->Cours.begin());
    };
    // The memo button: the memo of the sheet's courses, asked as the course menu asks it.
    commandes.ModifierMemo = [this] {
        TContexteOperationsCours contexte = FContexte->Contexte();
        if (contexte.Fiche)
            (void)AffecterMemoCoursFiche(contexte, false);
    };
    // The week cells of the lines: the week's dates, a public holiday, the resource's load.
    commandes.InfoSemaine.TexteSemaine = [this](uint32_t ASemaine) {
        const TypeFicheCours* fiche = FicheCours();
        return fiche ? TexteSemaineAvecDates(fiche->Base(), ASemaine) : QString();
    };
    commandes.InfoSemaine.SemaineFeriee = [this](uint32_t ASemaine) {
        const TypeFicheCours* fiche = FicheCours();
        return fiche && SemaineFeriee(fiche->Base(), ASemaine);
    };
    commandes.InfoSemaine.ChargeRessource = [](uint32_t ASemaine, uint32_t ARessource) {
        return TexteChargeRessourceSemaine(BaseOVCourante(), ASemaine, ARessource);
    };
    commandes.SemainesCalendaires = [] {
        const TParametresUtilisateur* p = DonnerParametresUtilisateur();
        return p && p->AfficherSemainesCalendaires();
    };
}

std::vector<IPtr<IInterface>> TOperationsCoursDemarrage::AbonnesGrilles() const
{
    return {IPtr<IInterface>(&FFenetreFiche->AbonneGrilles()), IPtr<IInterface>(FObjetDomaine.get())};
}

TOperationsCoursDemarrage::~TOperationsCoursDemarrage()
{
    FContexte->DefinirObjetDomaine(nullptr);
    // Grids that outlive this object keep the panel: it no longer reads anything here.
    FObjetDomaine->Contexte() = TContexteObjetDomaineOV();
    FContexte.reset();
    FFenetreFiche.reset();
}

TypeFicheCours* TOperationsCoursDemarrage::FicheCours() const
{
    auto* gestion = FGestion ? dynamic_cast<TGestionObjetGraphiqueBaseCharge*>(FGestion()) : nullptr;
    return gestion ? gestion->Fiche(TypeFicheBaseChargee::Cours) : nullptr;
}

} // namespace orv
