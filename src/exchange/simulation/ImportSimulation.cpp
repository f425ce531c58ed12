/*
 * Plays an import without its final transfer and shows in a view what would become of each line.
 * The source is read into plain text fields, one per column, through a correspondence of its own;
 * each text is then given to the real import's field, whose errors become notes on the view's
 * line. SimulerImport sets the order: simulation mode on, view prepared, correspondence checked,
 * lines read. Faults of the correspondence are written on the lines at the end.
 */
#include "exchange/simulation/ImportSimulation.h"

#include "exchange/champs/ChampImportString.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/moteur/SourceImport.h"
#include "exchange/simulation/Messages.h"
#include "exchange/simulation/ViewImportSimulation.h"
#include "platform/rtl/Format.h"

namespace orv {

TImportSimulation::TImportSimulation(TImport& AImportASimuler, TCorrespondanceImport& ACorrespondance)
    : FImportASimuler(AImportASimuler),
      FCorrespondance(ACorrespondance),
      FCorrespondanceSimu(FairePossede<TCorrespondanceImport>(false))
{
}

TImportSimulation::~TImportSimulation() = default;

void TImportSimulation::DeclarerChamps()
{
    // One index serves throughout: text field i reads source column i, and ValiderTuple pairs it
    // with associate i of the real correspondence. Skipping a column here would shift all those
    // after it.
    for (int32_t i = 0; i < FCorrespondance.NbChampsSources(); ++i) {
        const QString colonne = FCorrespondance.GetChampSource(i);
        auto* texte = AjouterChampType(Creer<TChampImportString>(colonne, false));
        // The text exactly as read: the real field says what its own rules do with it.
        texte->SetTrim(false);
        FTextes.push_back(texte);
        FCorrespondanceSimu->Associer(colonne, texte);
    }
}

int32_t TImportSimulation::LancerImportSimulation(TSourceImport& ASource, TViewImportSimulation& AViewSimulation,
                                                  const TypeHandlerImportExport& AHandler)
{
    // The source's own options come first; the view's serve when it has none, so FOptions is set
    // before ValiderTuple uses it.
    FOptions = ASource.GetOptionsFormat() != nullptr ? ASource.GetOptionsFormat() : &AViewSimulation.OptionsFormat();
    FViewSimulation = &AViewSimulation;
    return LancerImport(ASource, *FCorrespondanceSimu, AHandler);
}

// The correspondence received is the one of the text fields; the real import must be given its
// own.
void TImportSimulation::InitialiserImport(TCorrespondanceImport&) { FImportASimuler.InitialiserImport(FCorrespondance); }

// Gives true whatever the faults: a line the real import would refuse must still be shown, with
// its reasons.
bool TImportSimulation::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport&, const TypeHandlerImportExport& AHandlerErreur)
{
    const auto signaler = [&AHandlerErreur](TypeCodeValidationImportExport ACode, TObject* ASender,
                                            const EExceptionImportExport* AExcept, int32_t ALigne) {
        if (AHandlerErreur)
            AHandlerErreur(ACode, ASender, AExcept, ALigne);
    };
    // Run by LancerImportSimulation only, which gives the view.
    if (FViewSimulation == nullptr)
        return true;
    FImportASimuler.InitialiserChamps();
    // The cells first: the handler may add lines (a derived view's), and with them move this one.
    TInfosVisualisationLigne& ligne = FViewSimulation->AjouterLigne();
    // Taken before any handler runs, because lines added later would make the last index another
    // line's.
    const int32_t position = FViewSimulation->GetNbLignes() - 1;
    // Column i goes to cell i + 1; cell 0 is not written here.
    for (size_t i = 0; i < FTextes.size(); ++i)
        ligne.Cellule(static_cast<int32_t>(i) + 1).Valeur = FTextes[i]->Val();
    // Keeps one place per column, null where the column has no import field, so the indexes stay
    // those of FTextes.
    std::vector<TChampImport*> champs(FTextes.size(), nullptr);
    for (size_t i = 0; i < FTextes.size(); ++i) {
        auto* champ = dynamic_cast<TChampImport*>(FCorrespondance.GetAssocie(static_cast<int32_t>(i)));
        champs[i] = champ;
        if (champ == nullptr)
            continue;
        // Without auto-correction: each fault raises the error that says what the import's
        // auto-correction would do with the value.
        try {
            champ->SetFrom(QVariant(FTextes[i]->Val()), *FOptions, false);
        } catch (const EExceptionImportStatut& e) {
            // An error with a status goes to the handler, which can tell the remedy. It must be
            // caught before the general Exception, which is written straight on the view as having
            // no solution. Either way the next fields are still tried.
            signaler(CodeIEStatutImport, champ, &e, position);
        } catch (const Exception& e) {
            FViewSimulation->SetInfosChamp(QString(), position, e.Message(), TypeSolutionErreurImportation::SEI_PasDeSolution);
        }
    }
    // A second pass, once all the fields have received their values, since a check of dependencies
    // may look at a field further along.
    for (TChampImport* champ : champs)
        if (champ != nullptr)
            champ->VerificationDependances(AHandlerErreur, position);
    try {
        // The real import gets an empty handler, so what it raises is caught here and reported at
        // the view's position, not at the source's line number.
        FImportASimuler.ValiderTuple(ANumeroLigne, FCorrespondance, {});
    } catch (const EExceptionImportStatut& e) {
        signaler(CodeIEStatutImport, nullptr, &e, position);
    } catch (const Exception& e) {
        FViewSimulation->SetInfosChamp(QString(), position, e.Message(), TypeSolutionErreurImportation::SEI_PasDeSolution);
    }
    return true;
}

// Replaces the final transfer: nothing is passed on to the real import. If the correspondence has
// errors or mandatory fields are missing, the same message marks each line as impossible to
// import.
void TImportSimulation::ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&)
{
    if (FViewSimulation == nullptr ||
        (!FViewSimulation->ErreursCorrespondance() && FViewSimulation->NbChampsObligatoiresManquants() == 0))
        return;
    const TResourceString& format = FViewSimulation->NbChampsObligatoiresManquants() == 1
                                        ? ImportExportSimulation_RS_ImportErreurUnChampObligatoire
                                        : ImportExportSimulation_RS_ImportErreurPlusieursChampsObligatoires;
    const QString message = Format(LoadResString(format), {FViewSimulation->MsgErreurCorrespondance()});
    for (int32_t i = 0; i < FViewSimulation->GetNbLignes(); ++i)
        FViewSimulation->SetInfosChamp(QString(), i, message, TypeSolutionErreurImportation::SEI_ImportImpossible);
}

int32_t SimulerImport(TViewImportSimulation& AViewSimulation, TImport& AImport, TCorrespondanceImport& ACorrespondance,
                      TSourceImport& ASource)
{
    // Leaves simulation mode on the way out, even when an exception passes; otherwise the import
    // would stay in simulation for its next real run. Being declared before the simulation, it is
    // destroyed after it.
    struct TFinSimulation
    {
        TImport& Import;
        ~TFinSimulation() { Import.SetEnSimulation(false); }
    } fin{AImport};
    AImport.SetEnSimulation(true);
    Possede<TImportSimulation> simulation = Creer<TImportSimulation>(AImport, ACorrespondance);
    AViewSimulation.InitSimulation(&ACorrespondance);
    // Done before the lines are read, the view's handler receiving what is found.
    AImport.ValiderCorrespondance(ACorrespondance, AViewSimulation.HandlerCorrespondance());
    return simulation->LancerImportSimulation(ASource, AViewSimulation, AViewSimulation.HandlerSimulation());
}

} // namespace orv
