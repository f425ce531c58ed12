/*
 * Turns what the import engine reports during a preview run into a message and a status per cell,
 * and reads them back for display. InitSimulation opens a run by dropping the earlier diagnostics;
 * AjouterLigne then makes the lines, and the engine's errors reach SetInfosChamp through the
 * handler of HandlerSimulation. FOrdreInfos links a column's name to its position and is shared by
 * the writing and the reading side, so a diagnostic for a line or column not yet known is dropped.
 * Apart from the run, LireOptions puts the stored settings into the source's view, from which
 * InitSourceImport makes the source the engine reads.
 */
#include "exchange/simulation/ViewImportSimulation.h"

#include "core/proprietes/Proprietes.h"
#include "exchange/moteur/ChampImportExport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/ImportExport.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/simulation/Messages.h"
#include "exchange/simulation/internal/DiagnosticExceptionImport.h"
#include "exchange/texte/SourceImportClipboard.h"
#include "exchange/texte/SourceImportTxt.h"
#include "exchange/texte/ViewSourceImportTxt.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "platform/rtl/Format.h"
#include "runtime/application/Horloge.h"
#include "values/conteneurs/AssociationStringCardinal.h"

#include <limits>

namespace orv {

namespace {

using namespace MessagesSimulationImport;
using Solution = TypeSolutionErreurImportation;

// The settings of the preview in the "GENERAL" section of an import format.
QString CleAvecEntete() { return QStringLiteral("AVECENTETE"); }
QString CleLignesEntete() { return QStringLiteral("LIGNESENTETE"); }
QString CleSeparateur() { return QStringLiteral("SEPARATEUR"); }
QString CleToutVoir() { return QStringLiteral("TOUTVOIR"); }

// The lines of a preview that does not read them all.
constexpr int32_t KLignesApercu = 10;
// The association answers this for a column it does not have (0 is a position).
constexpr uint32_t KColonneAbsente = std::numeric_limits<uint32_t>::max();

// Decides whether the constructor makes a text view; for the other kinds FViewSource stays null
// until SetViewSource is called, hence the null tests on it below.
bool EstSourceTexte(TypeSourceImport ATypeSource)
{
    return ATypeSource == TypeSourceImport::tsiTexteAvecSeparateur || ATypeSource == TypeSourceImport::tsiClipboard;
}

} // namespace

TViewImportSimulation::TViewImportSimulation(TypeSourceImport ATypeSource)
    : FTypeSource(ATypeSource), FOptionsFormat(FairePossede<TOptionsFormatImportExport>()), FHorloge(&THorloge::Maintenant)
{
    if (EstSourceTexte(ATypeSource))
        FViewSource = FairePossede<TViewSourceImportTxt>();
}

TViewImportSimulation::~TViewImportSimulation() = default;

QString TViewImportSimulation::GetExtensionSource() const
{
    return FTypeSource == TypeSourceImport::tsiTexteAvecSeparateur ? QStringLiteral("txt") : QString();
}

QString TViewImportSimulation::GetFiltreSource() const
{
    // Each of the two texts ends with its own bar, so they join into one filter list without a
    // separator between them.
    if (FTypeSource != TypeSourceImport::tsiTexteAvecSeparateur)
        return QString();
    return LoadResString(ImportExportSimulation_RS_FiltreFichierTXT) + LoadResString(ImportExportSimulation_RS_FiltreAutreTexte);
}

void TViewImportSimulation::SetFichier(TStream* AStream, const QString& ANomFichier)
{
    FStream = AStream;
    FNomFichier = ANomFichier;
}

// Null both when there is no view and when the view is of another class, so callers need this one
// test before touching text settings.
TViewSourceImportTxt* TViewImportSimulation::ViewSourceTxt() const
{
    return dynamic_cast<TViewSourceImportTxt*>(FViewSource.get());
}

void TViewImportSimulation::SetOptionsFormat(Possede<TOptionsFormatImportExport> AOptions)
{
    // A null argument leaves the current options in place: OptionsFormat and InitSourceImport
    // dereference the pointer without a test.
    if (AOptions)
        FOptionsFormat = std::move(AOptions);
}

void TViewImportSimulation::SetViewSource(Possede<TViewImportSource> AViewSource) { FViewSource = std::move(AViewSource); }

Possede<TSourceImport> TViewImportSimulation::InitSourceImport(bool ASimulation)
{
    Possede<TSourceImportTxt> source;
    TViewSourceImportTxt* vueTexte = ViewSourceTxt();
    if (vueTexte != nullptr) {
        if (FTypeSource == TypeSourceImport::tsiTexteAvecSeparateur && FStream != nullptr)
            source = vueTexte->CreerSourceTexte(*FStream, *FOptionsFormat);
        else if (FTypeSource == TypeSourceImport::tsiClipboard)
            source = vueTexte->CreerSourceClipboard(*FOptionsFormat);
    }
    // A source exists only if the text view made it, so FViewSource is not null here. The count -1
    // stands for every line; a preview takes the view's own count, 10 or -1 after LireOptions.
    if (source)
        source->SetNombreTuplesAImporter(ASimulation ? FViewSource->NombreLignesASimuler() : -1);
    // The view never keeps the source of an earlier call, which its caller may have freed.
    if (FViewSource)
        FViewSource->SetSource(source.get());
    return source;
}

void TViewImportSimulation::LireOptions(const TProprietes& AProprietes)
{
    // With an absent key the second argument applies: header present, 1 line skipped, tab as
    // separator. A stored separator of 59 gives ';', while 0 or 70000 falls outside the single
    // UTF-16 unit a QChar holds and gives the tab.
    if (TViewSourceImportTxt* vueTexte = ViewSourceTxt()) {
        vueTexte->SetAvecEntete(AProprietes.Get(CleAvecEntete(), true));
        // A negative count skips nothing, as no header would.
        vueTexte->SetNePasImporterXPremieresLignes(std::max(AProprietes.Get(CleLignesEntete(), int32_t(1)), int32_t(0)));
        // A code no character has reads as the tab, as an absent one.
        const int32_t separateur = AProprietes.Get(CleSeparateur(), int32_t(9));
        vueTexte->SetSeparateur(separateur > 0 && separateur <= 0xFFFF ? QChar(static_cast<char16_t>(separateur))
                                                                         : QChar(u'\t'));
    }
    if (FViewSource)
        FViewSource->SetNombreLignesASimuler(AProprietes.Get(CleToutVoir(), false) ? -1 : KLignesApercu);
}

void TViewImportSimulation::EcrireOptions(TProprietes& AProprietes) const
{
    if (const TViewSourceImportTxt* vueTexte = ViewSourceTxt()) {
        AProprietes.Affecter(CleAvecEntete(), TypeValeurProp::DepuisBoolean(vueTexte->AvecEntete()));
        AProprietes.Affecter(CleLignesEntete(), TypeValeurProp::DepuisInteger(vueTexte->NePasImporterXPremieresLignes()));
        AProprietes.Affecter(CleSeparateur(), TypeValeurProp::DepuisInteger(vueTexte->Separateur().unicode()));
    }
    // Only the count -1 is stored as true. Any other count is stored as false and therefore comes
    // back as 10 from LireOptions.
    if (FViewSource)
        AProprietes.Affecter(CleToutVoir(), TypeValeurProp::DepuisBoolean(FViewSource->NombreLignesASimuler() == -1));
}

void TViewImportSimulation::LireOptionsTable(const TProprietes&, const QString&) {}

void TViewImportSimulation::EcrireOptionsTable(TProprietes&, const QString&) const {}

// Call it before the engine runs. The column positions are dropped with the lines because they
// belong to the earlier correspondence; PreparerOrdreInfos rebuilds them from the new one. The
// source's view, the options and the table's view are kept from run to run.
void TViewImportSimulation::InitSimulation(TCorrespondanceImport* ACorrespondance)
{
    FCorrespondance = ACorrespondance;
    FOrdreInfos.reset();
    FListInfosVisualisation.clear();
    FNbChampsObligatoiresManquants = 0;
    FErreursCorrespondance = false;
    FMsgErreurCorrespondance.clear();
}

int32_t TViewImportSimulation::GetNbColonnes() const
{
    return FListInfosVisualisation.empty() ? 0 : FListInfosVisualisation.front().NbCellules() - 1;
}

// The presence of FOrdreInfos marks the positions as made, so later calls in a run cost nothing.
// Columns added to the correspondence after that are not found until InitSimulation resets it.
// Without a correspondence the association stays empty and each column counts as absent.
void TViewImportSimulation::PreparerOrdreInfos()
{
    if (FOrdreInfos)
        return;
    FOrdreInfos = FairePossede<TAssociationStringCardinal>(KColonneAbsente, false);
    if (FCorrespondance == nullptr)
        return;
    for (int32_t i = 0; i < FCorrespondance->NbChampsSources(); ++i)
        FOrdreInfos->SetValeur(FCorrespondance->GetChampSource(i), static_cast<uint32_t>(i));
}

// The reference returned points into a vector: adding another line may move the lines and leave it
// dangling.
TInfosVisualisationLigne& TViewImportSimulation::AjouterLigne()
{
    PreparerOrdreInfos();
    FListInfosVisualisation.emplace_back(FCorrespondance != nullptr ? FCorrespondance->NbChampsSources() : 0);
    return FListInfosVisualisation.back();
}

// AIndice must not be negative. With 3 lines present, index 4 adds two lines, and the one returned
// is the fifth.
TInfosVisualisationLigne& TViewImportSimulation::AssurerLigne(int32_t AIndice)
{
    while (static_cast<int32_t>(FListInfosVisualisation.size()) <= AIndice)
        AjouterLigne();
    return FListInfosVisualisation[static_cast<size_t>(AIndice)];
}

int32_t TViewImportSimulation::IndiceCellule(const TInfosVisualisationLigne& ALigne, const QString& AChampSource) const
{
    if (!FOrdreInfos)
        return -1;
    const uint32_t position = FOrdreInfos->GetValeur(AChampSource);
    // The sum is made in 64 bits so that a large position cannot wrap. A line of 3 columns has 4
    // cells: position 2 gives cell 3, and position 3 gives -1.
    if (position == KColonneAbsente || static_cast<int64_t>(position) + 1 >= ALigne.NbCellules())
        return -1;
    return static_cast<int32_t>(position) + 1;
}

void TViewImportSimulation::GetInfosChamp(const QString& AChampSource, int32_t ALigne, QString& AMessage,
                                          TypeSolutionErreurImportation& ASolution, QString& AValeur) const
{
    AMessage.clear();
    ASolution = Solution::SEI_OK;
    AValeur.clear();
    if (!FOrdreInfos || ALigne < 1 || ALigne > GetNbLignes())
        return;
    const TInfosVisualisationLigne& ligne = FListInfosVisualisation[static_cast<size_t>(ALigne - 1)];
    const int32_t indice = IndiceCellule(ligne, AChampSource);
    // The value is taken from the column's own cell even when the line is refused, so the text
    // read still shows beside the refusal.
    if (indice > 0)
        AValeur = ligne.Cellule(indice).Valeur;
    // A line the import refuses answers its refusal for every column.
    const int32_t source = ligne.Cellule(0).Solution != Solution::SEI_OK ? 0 : indice;
    if (source < 0)
        return;
    AMessage = ligne.Cellule(source).StrMessage;
    ASolution = ligne.Cellule(source).Solution;
}

// Replaces both message and status, so the last diagnostic given for a cell is the one shown. The
// value is left as it was.
void TViewImportSimulation::SetInfosChamp(const QString& AChampSource, int32_t ALigne, const QString& AMessage,
                                          TypeSolutionErreurImportation ASolution)
{
    if (ALigne < 0 || ALigne >= GetNbLignes())
        return;
    TInfosVisualisationLigne& ligne = FListInfosVisualisation[static_cast<size_t>(ALigne)];
    const int32_t indice = AChampSource.isEmpty() ? 0 : IndiceCellule(ligne, AChampSource);
    if (indice < 0)
        return;
    ligne.Cellule(indice).StrMessage = AMessage;
    ligne.Cellule(indice).Solution = ASolution;
}

// Works without a table view too: the field's name then stands in for its label, so a message
// still names the field.
QString TViewImportSimulation::LibelleChampParNom(const QString& ANomRef) const
{
    QString libelle;
    if (FViewTable != nullptr && FViewTable->Table() != nullptr)
        libelle = FViewTable->GetLibelleChampParNom(FViewTable->Table()->GetPathChampParNomRef(ANomRef), true);
    return libelle.isEmpty() ? ANomRef : libelle;
}

QString TViewImportSimulation::LibelleChamp(const TChampImportExport& AChamp) const { return LibelleChampParNom(AChamp.Nom()); }

// A sender that is not a field gives an empty name, which SetInfosChamp takes as the line itself:
// such a diagnostic lands in cell 0.
QString TViewImportSimulation::ColonneDuChamp(TObject* ASender) const
{
    const auto* champ = dynamic_cast<const TChampImportExport*>(ASender);
    if (champ == nullptr || FCorrespondance == nullptr)
        return QString();
    return FCorrespondance->ChampSourceOf(champ);
}

void TViewImportSimulation::DiagnostiquerException(const EExceptionImportExport& AExcept, TObject* ASender,
                                                   int32_t ALigne)
{
    TContexteDiagnosticImport contexte;
    if (const auto* champ = dynamic_cast<const TChampImportExport*>(ASender))
        contexte.LibelleChamp = LibelleChamp(*champ);
    else if (const auto* statut = dynamic_cast<const EExceptionImportStatut*>(&AExcept))
        // Raised by the line's validation: the value names the field.
        contexte.LibelleChamp = LibelleChampParNom(statut->Valeur());
    // The context holds the addresses of this view's clock and format settings, so it is built
    // afresh for each exception and used only within this call.
    contexte.Horloge = &FHorloge;
    contexte.Reglages = &FOptionsFormat->ReglagesFormat();
    const TDiagnosticImport diagnostic = DiagnostiquerExceptionImport(AExcept, contexte);
    SetInfosChamp(diagnostic.SurLaLigne ? QString() : ColonneDuChamp(ASender), ALigne, diagnostic.Message,
                  diagnostic.Solution);
}

void TViewImportSimulation::HandlerErreurImportSimulation(TypeCodeValidationImportExport ACode, TObject* ASender,
                                                          const EExceptionImportExport* AExcept, int32_t ALigne)
{
    const auto libelle = [&] {
        const auto* champ = dynamic_cast<const TChampImportExport*>(ASender);
        return champ != nullptr ? LibelleChamp(*champ) : QString();
    };
    switch (ACode) {
    case CodeIEChampObligatoire:
        SetInfosChamp(QString(), ALigne, Format(QString::fromUtf8(ChampObligatoireVide), {libelle()}),
                      Solution::SEI_PasDeSolution);
        return;
    case CodeIEGroupeObligatoire:
        SetInfosChamp(ColonneDuChamp(ASender), ALigne, QString::fromUtf8(CompositeIncomplet), Solution::SEI_ValeurDefaut);
        return;
    case CodeIEStatutImport:
        // Without an exception there is nothing to diagnose, and the line keeps its present
        // status.
        if (AExcept != nullptr)
            DiagnostiquerException(*AExcept, ASender, ALigne);
        return;
    case CodeIECorrespondanceIncomplete:
        SetInfosChamp(QString(), ALigne, QString::fromUtf8(ProblemeCorrespondance), Solution::SEI_PasDeSolution);
        return;
    case CodeIELectureTuple:
        // The engine counts its tuples from 1, and the line whose reading failed was never made.
        AssurerLigne(ALigne - 1);
        SetInfosChamp(QString(), ALigne - 1, QString(), Solution::SEI_PasDeSolution);
        return;
    case CodeIETupleIncomplet:
        SetInfosChamp(QString(), ALigne - 1, Format(QString::fromUtf8(ChampObligatoireVide), {libelle()}),
                      Solution::SEI_PasDeSolution);
        return;
    case CodeIETupleRefuse:
        SetInfosChamp(QString(), ALigne - 1, QString(), Solution::SEI_PasDeSolution);
        return;
    default:
        SetInfosChamp(QString(), ALigne, QString::fromUtf8(ErreurNonRepertoriee), Solution::SEI_PasDeSolution);
        return;
    }
}

void TViewImportSimulation::HandlerErreurImportCorrespondance(TypeCodeValidationImportExport ACode, TObject* ASender,
                                                              const EExceptionImportExport*, int32_t)
{
    // Only this code adds to the count and the labels, while each code received sets
    // FErreursCorrespondance. Two unmapped fields labelled Nom and Code give a count of 2 and the
    // text "Nom", "Code".
    if (ACode == CodeIEChampObligatoire) {
        ++FNbChampsObligatoiresManquants;
        const auto* champ = dynamic_cast<const TChampImportExport*>(ASender);
        if (!FMsgErreurCorrespondance.isEmpty())
            FMsgErreurCorrespondance += QStringLiteral(", ");
        FMsgErreurCorrespondance += QLatin1Char('"') + (champ != nullptr ? LibelleChamp(*champ) : QString()) + QLatin1Char('"');
    }
    FErreursCorrespondance = true;
}

// The handler captures this view by pointer and must not be called once the view is destroyed. The
// call inside is virtual, so a derived preview's override is the one that runs.
TypeHandlerImportExport TViewImportSimulation::HandlerSimulation()
{
    return [this](TypeCodeValidationImportExport ACode, TObject* ASender, const EExceptionImportExport* AExcept,
                  int32_t ALigne) { HandlerErreurImportSimulation(ACode, ASender, AExcept, ALigne); };
}

// Bound like the handler above, but it fills the run's totals instead of the lines, so it can be
// used before a line exists. InitSimulation clears those totals and has to come before the check.
TypeHandlerImportExport TViewImportSimulation::HandlerCorrespondance()
{
    return [this](TypeCodeValidationImportExport ACode, TObject* ASender, const EExceptionImportExport* AExcept,
                  int32_t ALigne) { HandlerErreurImportCorrespondance(ACode, ASender, AExcept, ALigne); };
}

} // namespace orv
