#pragma once
// TFamillesProgramme: the program's screen families, made by walking the rows of one table
// (LignesFamillesProgramme.h) in order. Each row adds its family, the family's print dialogs and
// what else goes with it; a row reads the families of the rows before it through the named ones
// below. When a base opens every family is handed it in order, before it closes they close in the
// reverse order, and when this object goes what the rows kept goes in the reverse order, then the
// families, in the reverse order too, then what their worlds read until they went.
//
//   TFamillesProgramme ecrans(std::move(contexte));   // every row of the table, in order
//   ecrans.Familles().Ouvrir(base, parametres);     // on each base opened
//   ecrans.Familles().Fermer();                     // before it closes
//
// Adding a family is adding its row to the table: the application object is not touched.
//
// Threads: the user-interface thread only.

#include "app/famillesprogramme/ContexteFamillesProgramme.h"
#include "app/mondes/ecrans/FamillesEcrans.h"
#include "platform/rtl/Possede.h"

#include <functional>
#include <vector>

namespace orv {

class IFabriqueActionsPublipostage;
class IListesImpression;
class IMessagerieAssistance;
class TEnvoiMailFicheCoursProgramme;
struct TContexteCommandesFicheCours;
struct TContexteProgrammeCommandesMenus;
struct TPublipostageMenus;
class IMondeImpressionEmploi;
class IMondeListesEtudiants;
class TEcransMessagerie;
class TEcransPublipostage;
class TEmailDeBase;
class TEtapeLibelles;
class TImpressionsDeBase;
class TModeleOccupation;
class TMondeComposantesProgramme;
class TMondeCoursManquesDeBase;
class TMondeCoursRessourceDeBase;
class TMondeGenerationSallesProgramme;
class TMondeImpressionEmploiProgramme;
class TMondeListeAbsenceEleveProgramme;
class TMondeListeClasseProgramme;
class TMondeListeCoursProgramme;
class TMondeListeDemandesProgramme;
class TMondeListeSalleProgramme;
class TMondeListesEtudiantsDeBase;
class TMondeModelesMessagesProgramme;
class TMondeOccupationDeBase;
class TMondeParentsProgramme;
class TMondeSMSProgramme;
class TParametresUtilisateur;
class TRegistreClassesCadres;
class TRegistreFichesImpression;
class TBaseXiOV;
class TTrisImpression;
struct IDefinitionImpressionOV;
struct TEtatAppels;
template <class TMonde>
class TMondeDeBase;

class TFamillesProgramme
{
public:
    // The families of the table's rows, made in order over ARegistre's frame classes and
    // AImpressions' print dialogs (both outlive this object).
    TFamillesProgramme(TContexteFamillesProgramme AContexte, TRegistreClassesCadres& ARegistre,
                     TRegistreFichesImpression& AImpressions);
    ~TFamillesProgramme();
    TFamillesProgramme(const TFamillesProgramme&) = delete;
    TFamillesProgramme& operator=(const TFamillesProgramme&) = delete;

    TFamillesEcrans& Familles() { return FFamilles; }
    // The base the families were opened over (null between bases), and a source of it.
    TBaseXiOV* Base() const { return FFamilles.Base(); }
    std::function<TBaseXiOV*()> SourceBase() const
    {
        return [this] { return Base(); };
    }

    // For the rows: what they read of start-up, the registries, the print catalogue.
    const TContexteFamillesProgramme& Contexte() const { return FContexte; }
    TRegistreClassesCadres& Registre() const { return FRegistre; }
    TRegistreFichesImpression& Impressions() const { return FImpressions; }
    IPtr<IDefinitionImpressionOV> Catalogue() const;
    // Adds AFamille after the others and answers it.
    template <class TFamille>
    TFamille& Ajouter(Possede<TFamille> AFamille)
    {
        return FFamilles.Ajouter(std::move(AFamille));
    }
    // Keeps AObjet (a print dialog, a family's companion) until this object goes, freed in the
    // reverse order of the rows before the families go; answers it.
    template <class T>
    T& Garder(Possede<T> AObjet)
    {
        T& objet = *AObjet;
        FGardes.push_back(Possede<TGarde>(new TGardeDe<T>(std::move(AObjet))));
        return objet;
    }
    // Keeps AObjet beyond the families (what their worlds read until they go: the calls' state,
    // the labels, the mail sending), freed after them in the reverse order; answers it.
    template <class T>
    T& GarderAuDela(Possede<T> AObjet)
    {
        T& objet = *AObjet;
        FAuDela.push_back(Possede<TGarde>(new TGardeDe<T>(std::move(AObjet))));
        return objet;
    }
    // Keeps the print dialog TImpression made over AFamille's world of the open base (with the
    // registry and the catalogue).
    template <class TImpression, class TFamille>
    void GarderImpression(TFamille& AFamille)
    {
        (void)Garder(FairePossede<TImpression>(Impressions(), Catalogue(), [&AFamille] { return AFamille.Monde(); }));
    }
    // Run when this object goes, before what the rows kept (a row's installation withdrawn).
    void AvantLiberation(std::function<void()> ARetrait) { FRetraits.push_back(std::move(ARetrait)); }

    // The families that other rows, the menu commands and the main window read.
    struct TNommees
    {
        TMondeDeBase<TImpressionsDeBase>* Impression = nullptr;
        TMondeDeBase<TEmailDeBase>* Email = nullptr;
        TMondeDeBase<TMondeListesEtudiantsDeBase>* ListesEtudiants = nullptr;
        TMondeDeBase<TMondeListeCoursProgramme>* ListeCours = nullptr;
        TMondeDeBase<TMondeListeSalleProgramme>* ListeSalles = nullptr;
        TMondeDeBase<TMondeGenerationSallesProgramme>* GenerationSalles = nullptr;
        TMondeDeBase<TMondeListeClasseProgramme>* ListeClasses = nullptr;
        TMondeDeBase<TMondeComposantesProgramme>* Composantes = nullptr;
        TMondeDeBase<TMondeModelesMessagesProgramme>* Courriers = nullptr;
        TMondeDeBase<TMondeSMSProgramme>* SMS = nullptr;
        TEcransPublipostage* Publipostage = nullptr;
        TEtapeLibelles* Libelles = nullptr;
        TMondeDeBase<TMondeOccupationDeBase>* Occupation = nullptr;
        TMondeDeBase<TMondeListeDemandesProgramme>* Demandes = nullptr;
        TMondeDeBase<TMondeListeAbsenceEleveProgramme>* Absences = nullptr;
        TEtatAppels* EtatAppels = nullptr;
        TMondeDeBase<TMondeCoursRessourceDeBase>* CoursRessource = nullptr;
        TMondeDeBase<TMondeParentsProgramme>* Parents = nullptr;
        TMondeDeBase<TMondeCoursManquesDeBase>* CoursManques = nullptr;
        TEcransMessagerie* Messagerie = nullptr;
    };
    TNommees Nommees;

    // The student and absence lists' world, the occupancy model, the timetable print dialogs'
    // world of the open base (null between bases).
    IMondeListesEtudiants* LignesEtudiants() const;
    TModeleOccupation* ModeleOccupation() const;
    TMondeImpressionEmploiProgramme* ImpressionsEmploi() const;
    // What the menu commands, the course sheet's commands and the main window reach of the
    // families (MenusFamillesProgramme.cpp): the request list's operations, the room groups'
    // extraction, the components' checked removal, the lists' e-mail, the letter templates'
    // developer commands, the sheet's e-mail, SMS and requested rooms. DelierFicheCours takes off
    // what RelierFicheCours put on the sheet, before the sheet's window goes.
    void RelierCommandes(TContexteProgrammeCommandesMenus& ACommandes);
    void RelierPublipostage(TPublipostageMenus& APublipostage);
    void RelierFicheCours(TContexteCommandesFicheCours& AFiche);
    void DelierFicheCours(TContexteCommandesFicheCours& AFiche);
    // The courses-of-a-resource display is entered, the SMS command is available, the label step
    // applied the establishment's words, the fabric of the displays' mailing actions.
    bool AffichageCoursRessourceActif() const;
    bool EnvoiSMSDisponible() const;
    bool AppliquerLibelles() const;
    IFabriqueActionsPublipostage* FabriquePublipostage() const;
    // The mail sending, as the support mail reaches it.
    IMessagerieAssistance* MessagerieAssistance() const;
    // The letter the user is writing in the letter-template display, stored before a save.
    void EnregistrerCourrierModifie() const;

    // The lists the list prints read over a base and a user's settings.
    static Possede<IListesImpression> ListesImpression(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                       const TTrisImpression* ATris);

private:
    struct TGarde
    {
        virtual ~TGarde() = default;
    };
    template <class T>
    struct TGardeDe : TGarde
    {
        explicit TGardeDe(Possede<T> AObjet) : Objet(std::move(AObjet)) {}
        Possede<T> Objet;
    };

    TContexteFamillesProgramme FContexte;
    TRegistreClassesCadres& FRegistre;
    TRegistreFichesImpression& FImpressions;
    TFamillesEcrans FFamilles;
    std::vector<std::function<void()>> FRetraits;
    std::vector<Possede<TGarde>> FGardes;
    std::vector<Possede<TGarde>> FAuDela;
    // The course sheet's e-mail while the sheet's commands are bound to it.
    Possede<TEnvoiMailFicheCoursProgramme> FEnvoiMailFicheCours;
};

} // namespace orv
