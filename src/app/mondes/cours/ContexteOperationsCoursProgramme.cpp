/*
 * Wires the course operations' collaborators together once and hands them out as records of
 * references. The base and the sheet are asked of the source functions at use, so a change of
 * either needs no rebuilding. Two records are in play: the one Contexte() returns by value, and
 * FContexteEdition, which the week editor keeps. Both take their sheet from FicheCours(), and the
 * kept one has to be refreshed before a week edit runs.
 */
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"

#include "editing/semaines/EditionSemainesCours.h"
#include "app/mondes/cours/ActualisationExtractionProgramme.h"
#include "app/mondes/cours/CacheSeancesPlacablesProgramme.h"
#include "app/mondes/cours/DialoguesOperationsCoursProgramme.h"
#include "app/mondes/cours/EcransOperationsCoursProgramme.h"
#include "app/mondes/cours/EcransActualisationExtractionProgramme.h"
#include "app/mondes/cours/EcransExtractionProgramme.h"
#include "app/mondes/cours/EditionSemainesAfficheesProgramme.h"
#include "app/mondes/cours/EditionSemainesCoursSansEffet.h"
#include "app/mondes/cours/MondeSemainesCoursProgramme.h"
#include "app/mondes/cours/MondeTriCoursProgramme.h"
#include "app/mondes/cours/ParametresOperationsCoursProgramme.h"
#include "app/mondes/cours/TriListeCoursProgramme.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "platform/rtl/Possede.h"

namespace orv {

// FSources is declared first, so it is filled before the collaborators built from it. The screens
// get a callback into this object because the refresh it reaches is made only later, in the body;
// it must not be called before then.
TContexteOperationsCoursProgramme::TContexteOperationsCoursProgramme(TSourcesContexteOperationsCours ASources)
    : FSources(std::move(ASources)),
      FParametres(FairePossede<TParametresOperationsCoursProgramme>(FSources.Base, FSources.DomaineTraitement)),
      FDialogues(FairePossede<TDialoguesOperationsCoursProgramme>(FSources.Base)),
      FEcrans(FairePossede<TEcransOperationsCoursProgramme>(
          FSources.Base, [this](const QString& ATitre) { ActualiserExtraction(ATitre); })),
      FMondeTri(FairePossede<TMondeTriCoursProgramme>(*this)),
      FTri(FairePossede<TTriListeCoursProgramme>(FSources.Base, FMondeTri.get())),
      FEdition(FairePossede<TEditionSemainesCoursSansEffet>(FSources.Base)),
      FCache(FairePossede<TCacheSeancesPlacablesProgramme>())
{
    const auto contexte = [this] { return Contexte(); };
    // The program's own screens are made only when none were handed in; otherwise this member
    // stays null and the caller keeps ownership of its screens.
    if (!FSources.EcransExtraction)
        FEcransExtraction = FairePossede<TEcransExtractionProgramme>(contexte);
    if (!FSources.EcransActualisationExtraction)
        FEcransActualisationExtraction = FairePossede<TEcransActualisationExtractionProgramme>(FSources.Base, contexte);
    // Repeats the two tests above, so the member left null is never dereferenced.
    FActualisationExtraction = FairePossede<TActualisationExtractionProgramme>(
        FSources.Base, FSources.EcransExtraction ? *FSources.EcransExtraction : *FEcransExtraction,
        FSources.EcransActualisationExtraction ? *FSources.EcransActualisationExtraction
                                               : *FEcransActualisationExtraction);
    FEnvironnementSemaines = FairePossede<TMondeSemainesCoursProgramme>(FSources.Base, *FActualisationExtraction,
                                                                        FSources.ObjetDomainePrincipal);
    // The record and the week editor refer to each other: the record is made first with a null
    // sheet and editor, and the editor is put in once it exists.
    FContexteEdition = FairePossede<TContexteOperationsCours>(
        TContexteOperationsCours{*FParametres, *FDialogues, *FEcrans, *FTri, nullptr, nullptr, FCache.get()});
    FEditionSemaines = FairePossede<TEditionSemainesCours>(*FContexteEdition, *FEnvironnementSemaines);
    FContexteEdition->EditionSemaines = FEditionSemaines.get();
    // Goes through EditionSemaines() rather than holding the editor, so the sheet is refreshed at
    // each use.
    FSemainesAffichees = FairePossede<TEditionSemainesAfficheesProgramme>(
        [this]() -> TEditionSemainesCours& { return EditionSemaines(); }, *FParametres);
}

// Defined here, where the types the members own are complete; the header only declares most of
// them.
TContexteOperationsCoursProgramme::~TContexteOperationsCoursProgramme() = default;

IPtr<IDefinitionImpressionOV> TContexteOperationsCoursProgramme::Catalogue() const
{
    return FSources.Catalogue ? FSources.Catalogue() : IPtr<IDefinitionImpressionOV>();
}

TContexteOperationsCours TContexteOperationsCoursProgramme::Contexte()
{
    // Read once, so the choice of editor and the returned record agree on the same sheet.
    TypeFicheCours* fiche = FicheCours();
    // The week edits need the open base; between bases the editor keeps every course.
    IEditionSemainesCours* edition = fiche && Base() ? static_cast<IEditionSemainesCours*>(FEditionSemaines.get())
                                                                       : FEdition.get();
    // The week editor reads the kept record, not the returned one. If the sheet goes from A to B,
    // without this line the result would name B while its editor still worked on A.
    FContexteEdition->Fiche = fiche;
    return {*FParametres, *FDialogues, *FEcrans, *FTri, fiche, edition, FCache.get()};
}

TContexteOperationsCours& TContexteOperationsCoursProgramme::ContexteEdition()
{
    FContexteEdition->Fiche = FicheCours();
    return *FContexteEdition;
}

// Contexte() is not needed first: the call below is made for its side effect, setting the kept
// record's sheet.
TEditionSemainesCours& TContexteOperationsCoursProgramme::EditionSemaines()
{
    (void)ContexteEdition();
    return *FEditionSemaines;
}

TEditionSemainesAfficheesProgramme& TContexteOperationsCoursProgramme::SemainesAffichees()
{
    return *FSemainesAffichees;
}

void TContexteOperationsCoursProgramme::DefinirDialogueSelection(TFicheSelection* ADialogue)
{
    // Kept here for DialogueSelection() and passed on to the screens; null clears both together.
    FDialogueSelection = ADialogue;
    FEcrans->DefinirDialogueSelection(ADialogue);
}

void TContexteOperationsCoursProgramme::DefinirFicheCours(TGestionFicheCours* AFiche)
{
    FEcrans->DefinirFicheCours(AFiche);
    FEnvironnementSemaines->DefinirFicheCours(AFiche);
}

void TContexteOperationsCoursProgramme::DefinirObjetDomaine(TObjetDomaineOV* AObjet)
{
    FEnvironnementSemaines->DefinirObjetDomaine(AObjet);
}

void TContexteOperationsCoursProgramme::ActualiserExtraction(const QString& ATitrePatience)
{
    FActualisationExtraction->Actualiser(ATitrePatience);
}

TypeFicheCours* TContexteOperationsCoursProgramme::FicheCours() const
{
    // An empty source gives null instead of throwing, and Contexte() then picks the editor without
    // effect.
    return FSources.FicheCours ? FSources.FicheCours() : nullptr;
}

TParametresOperationsCoursProgramme& TContexteOperationsCoursProgramme::Parametres()
{
    return *FParametres;
}

TDialoguesOperationsCoursProgramme& TContexteOperationsCoursProgramme::Dialogues()
{
    return *FDialogues;
}

TEcransOperationsCoursProgramme& TContexteOperationsCoursProgramme::Ecrans()
{
    return *FEcrans;
}

TTriListeCoursProgramme& TContexteOperationsCoursProgramme::Tri()
{
    return *FTri;
}

std::vector<uint32_t> TContexteOperationsCoursProgramme::RessourcesSelectionneesFiche() const
{
    return FRessourcesSelectionneesFiche ? FRessourcesSelectionneesFiche() : std::vector<uint32_t>{};
}

} // namespace orv
