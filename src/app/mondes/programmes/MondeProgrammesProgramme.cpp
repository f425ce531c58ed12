/*
 * Serves the teachers' programmes screen over one open base: it names subjects and resources,
 * reads the teachers list's selection, runs the input and choice dialogs, and passes service and
 * course-sheet actions to the course operations. Names follow the user's display settings, through
 * FParametres and the naming object built on FClient. The operations context is asked for anew at
 * each action. The base, settings and operations are held by reference and must outlive this
 * object, as must the naming functions' users not outlast it.
 */
#include "app/mondes/programmes/MondeProgrammesProgramme.h"

#include "app/mondes/hote/SelectionListeProgramme.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/programmes/DocumentsJointsProgramme.h"
#include "business/textes/TextesRessource.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/OzMCustomAbstractList.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "display/moteur/RafraichirAffichage.h"
#include "operations/cours/AssociationProgrammeCours.h"
#include "operations/cours/SelectionFicheCours.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "presentation/affichage/NomsEtCouleursRessources.h"
#include "rules/noms/NomsRessources.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/cours/dialogues/FenetreSaisie.h"
#include "screens/programmes/EcrSelectionProgramme.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "timetable/visu/LibellesAffichage.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QApplication>

#include <algorithm>
#include <map>
#include <set>

namespace orv {

// FNomsRessources is built on *FClient, so FClient has to be initialised before it and therefore
// declared before it in the class.
TMondeProgrammesProgramme::TMondeProgrammesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                     TContexteOperationsCoursProgramme& AOperations)
    : THoteEcranProgramme(ABase, AParametres), FBase(ABase),
      FParametres(AParametres),
      FOperations(AOperations),
      FClient(ClientParametresUtilisateur(AParametres)),
      FNomsRessources(FairePossede<TNomsRessources>(ABase, *FClient))
{
}

TMondeProgrammesProgramme::~TMondeProgrammesProgramme() = default;

// The functions returned capture this and may be called later, so the caller must drop them before
// this world is freed.
TNomsAffichageProgramme TMondeProgrammesProgramme::Noms()
{
    TNomsAffichageProgramme noms;
    noms.NomMatiere = [this](uint32_t AMatiere) {
        // The general routine works on lists, so a list of one subject is passed; a subject it
        // gives no element for is named by an empty string.
        TListeNomEtCouleur liste;
        NomsEtCouleursRessources(FBase, LireChampsLibelleAffichage(FParametres.LibellesAffichage,
                                                            TypeCategorieRessource::CR_Matieres,
                                                            TypeGenreAffichage::GA_Liste),
                                 TypeCategorieRessource::CR_Matieres, {AMatiere}, liste, TypeGenreAffichage::GA_Liste,
                                 TypeParamsChampTri());
        return liste.Nombre() > 0 ? liste.GetElement(0).Nom : QString();
    };
    noms.NomRessource = [this](uint32_t ARessource) {
        return FNomsRessources->NomRessource(ARessource, true, TypeGenreAffichage::GA_Liste);
    };
    return noms;
}

// Teachers and publics named genre by genre, each genre in the user's sort order, the genres in
// the order of the resource kinds.
TTextesProgrammeService TMondeProgrammesProgramme::TextesServices()
{
    TTextesProgrammeService textes;
    textes.NomsRessources = [this](const std::vector<uint32_t>& ARessources) {
        // The map does the grouping: its keys are sorted, which fixes the order of the kinds
        // however the numbers arrive. Given teacher A, class 6A and teacher B, the teachers are
        // named together and the class apart, with ", " between the two texts.
        std::map<TypeGenreRessource, std::vector<uint32_t>> parGenre;
        // Numbers no longer in the resource table are dropped before their kind is asked for.
        for (const uint32_t r : ARessources)
            if (FBase.XiRessource()->Existe(r))
                parGenre[FBase.XiRessource()->GenreRessourceNumero(r)].push_back(r);
        QStringList noms;
        for (const auto& [genre, ressources] : parGenre) {
            const QString texte =
                FNomsRessources->NomsRessources(ressources, genre, true, TypeGenreAffichage::GA_Liste);
            // A kind with no text is left out so that no stray comma appears.
            if (!texte.isEmpty())
                noms << texte;
        }
        return noms.join(QStringLiteral(", "));
    };
    // The subjects' order of the subjects list: by label, then code.
    textes.RangTriMatiere = [this](uint32_t AMatiere) {
        // An unknown subject ranks 0, so the index is asked only for numbers that exist.
        TXiMatiere* matieres = FBase.XiMatiere();
        return matieres->Existe(AMatiere) ? int32_t(matieres->FIndexParLibelleEtCodeMatiere->RangDuNumero(AMatiere))
                                          : 0;
    };
    return textes;
}

// The teachers list's published selection, or its list display's own when it shows one.
std::vector<uint32_t> TMondeProgrammesProgramme::ProfesseursSelectionnes()
{
    // The entries are indexed by list kind, so the cast of the enumeration value picks the
    // teachers list.
    const TypeInfosListe& entree = InfosListes()[size_t(TypeGenreListe::GL_Professeur)];
    const TEMPLATE_ENSEMBLE<uint32_t> selection = SelectionDeLEntree(entree);
    // The teachers list files the relations of its rows: their teachers, each once, in order.
    std::vector<uint32_t> numeros;
    // The selection holds relation numbers, not teachers. If relations 5 and 8 both lead to
    // teacher 12 and relation 9 to teacher 7, walking them in that order gives 12, 7. Relations
    // that cannot be read, or whose second resource is not a teacher, are skipped.
    TXiRelationRessources* relations = FBase.XiRelationRessources();
    for (const uint32_t n : selection)
        if (TypeRelationRessources r; relations && relations->TryGet(n, r) &&
                                      r.GenreRessource2 == TypeGenreRessource::Professeur &&
                                      std::find(numeros.begin(), numeros.end(), r.NumeroRessource2) == numeros.end())
            numeros.push_back(r.NumeroRessource2);
    // The single selected element serves only when the selection gave no teacher; it is taken as
    // it stands, without going through the relations, and 0 means there is none.
    if (numeros.empty() && entree.NoElementSelectionne != 0)
        numeros.push_back(entree.NoElementSelectionne);
    return numeros;
}

QString TMondeProgrammesProgramme::NomProfesseur(uint32_t ARessource)
{
    return NomCompletRessource(FBase, ARessource, false, true);
}

void TMondeProgrammesProgramme::Information(const QString& AMessage, const QString& ATitre)
{
    (void)OzmMessage(true, AMessage, ATitre, TOzMMsgDlgType::MDTInformation, MDBOK);
}

// The programme screens' questions are always asked, whatever the user's setting.
bool TMondeProgrammesProgramme::Confirmer(const QString& AQuestion)
{
    // Only an explicit yes counts as agreement; whatever else the dialog returns is a refusal.
    return DemanderConfirmation(AQuestion) == mrYes;
}

bool TMondeProgrammesProgramme::SaisirTexteMultiligne(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow,
                                                      int32_t ALongueurMax, TypeToucheDeValidation& AToucheFinale,
                                                      QString& ATexte)
{
    // Without a list there is no cell to edit: the answer is false and the output arguments keep
    // their values.
    if (!AListe)
        return false;
    // The orv:: prefix is required, because this member hides the free function of the same name;
    // SaisirEntier and the two service methods below need it for the same reason.
    return orv::SaisirTexteMultiligne(AListe, AListe->CellRect(ACol, ARow), ACol, ARow, ALongueurMax, false, true, false,
                                      nullptr, AToucheFinale, ATexte);
}

bool TMondeProgrammesProgramme::SaisirEntier(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t AMin,
                                             int32_t AMax, TypeToucheDeValidation& AToucheFinale, int32_t& AValeur)
{
    if (!AListe)
        return false;
    // The editor is placed on the list's viewport, over the rectangle of the cell, and AMin and
    // AMax are passed on as its bounds.
    return orv::SaisirEntier(AListe->viewport(), AListe->CellRect(ACol, ARow), false, AMin, AMax, true, true, nullptr,
                             AToucheFinale, AValeur, false, QString());
}

bool TMondeProgrammesProgramme::SaisirNombre(const QString& ATitre, const QString& ALibelle, int32_t& AValeur,
                                             int32_t AMin, int32_t AMax)
{
    // True only when the window is closed with OK, so the caller should use AValeur only then.
    return SaisirNombreDansFenetre(ATitre, ALibelle, AValeur, false, false, AMin, AMax) == mrOk;
}

// The dialog gets this single content and is forced open, so it shows even when the content has no
// document yet.
void TMondeProgrammesProgramme::OuvrirDocumentsJoints(uint32_t ARessource, uint32_t AContenu)
{
    // Documents are added for the teacher of the programme only when the session may modify.
    AfficherDocumentsJointsProgramme(FBase, Acces() == TypeAcces::Consultation ? 0 : ARessource, {AContenu}, true);
}

bool TMondeProgrammesProgramme::ChoisirProgramme(TXiAffichageProgramme& ATable, uint32_t& AProgramme)
{
    // The dialog uses this object as its world and ends with the call; AProgramme is handed by
    // reference for the choice, to be relied on only when the result is true.
    TFicheSelectionProgramme fiche(ATable, *this, QApplication::activeWindow());
    return fiche.AfficherSelectionProgramme(AProgramme) == mrOk;
}

bool TMondeProgrammesProgramme::AssocierService(uint32_t AProgramme, uint32_t AMatiere, const std::vector<uint32_t>& APublic,
                                                const std::vector<uint32_t>& AProfesseurs)
{
    TContexteOperationsCours contexte = FOperations.Contexte();
    return orv::AssocierService(contexte, AMatiere, APublic, AProfesseurs, AProgramme);
}

QString TMondeProgrammesProgramme::DesassocierService(uint32_t AIdentService)
{
    // The caller gets an empty string on success and the status message on failure, so testing for
    // emptiness tells the two apart.
    const TStatut statut = orv::DesassocierService(FBase, AIdentService);
    return statut ? QString() : statut.Message();
}

std::vector<uint32_t> TMondeProgrammesProgramme::CoursFiche()
{
    // Copied into a vector, so the caller's list does not change when the sheet does; no sheet
    // gives an empty list.
    const TypeFicheCours* fiche = FOperations.FicheCours();
    return fiche ? std::vector<uint32_t>(fiche->Cours.begin(), fiche->Cours.end()) : std::vector<uint32_t>{};
}

void TMondeProgrammesProgramme::ChargerFiche(const std::vector<uint32_t>& ACours)
{
    // One context serves the whole method, so the sheet tested below is that of the context the
    // selection was made with. The set removes repeated course numbers.
    TContexteOperationsCours operations = FOperations.Contexte();
    SelectionnerEnsembleCoursDansFicheCours(operations, std::set<uint32_t>(ACours.begin(), ACours.end()), true, false);
    // Decided on what the sheet holds after the selection, not on ACours: a sheet left without
    // courses is hidden rather than shown empty.
    if (operations.Fiche && !operations.Fiche->Cours.empty())
        operations.Ecrans.AfficherFicheCours(false);
    else
        operations.Ecrans.MasquerFicheCours();
}

void TMondeProgrammesProgramme::MasquerFiche()
{
    FOperations.Contexte().Ecrans.MasquerFicheCours();
}

int32_t TMondeProgrammesProgramme::LargeurPanelProgramme()
{
    // The setting is unsigned while the screen works with signed widths, hence the conversions
    // here and in the setter.
    return int32_t(FParametres.SplitterAffichageProgramme());
}

void TMondeProgrammesProgramme::DefinirLargeurPanelProgramme(int32_t ALargeur)
{
    // Negative widths are brought to 0 before the cast; without this, -1 would be stored as
    // 4294967295.
    FParametres.SetSplitterAffichageProgramme(uint32_t(std::max(0, ALargeur)));
}

// The frames of the current display refresh in place.

} // namespace orv
