/*
 * Builds one table's view from its declaration and manages which fields are offered and which are
 * exported. The constructor makes the kind, lets the product prepare it, adds the fields the kind
 * knows, then attaches their categories. Three collections work together, linked by field path:
 * the descriptions in the order added, the available paths in display order, and the chosen paths.
 * Selecting and moving fields changes only the two path lists, and the export correspondence is
 * finally built from the chosen one.
 */
#include "exchange/vues/ViewImportExportTable.h"

#include "exchange/moteur/ChampImportExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/ImportExport.h"
#include "platform/rtl/Locale.h"
#include "runtime/traduction/ResourceString.h"

#include <algorithm>

namespace orv {

namespace {

// Returns nothing for a null class or one whose object is not an import or export kind; the view
// then exists but offers no field.
Possede<TImportExport> CreerTable(TImportExportClass AClasse)
{
    if (AClasse == nullptr)
        return nullptr;
    Possede<TObject> objet = AClasse->Creer();
    if (dynamic_cast<TImportExport*>(objet.get()) == nullptr)
        return nullptr;
    // Ownership is released only after the type check, so an object of another type is destroyed
    // by its holder on the early return.
    return Possede<TImportExport>(static_cast<TImportExport*>(objet.release()));
}

// Ignores case, since it compares declared reference names; ChercherChamp compares paths exactly.
const TypeViewImportExportChamp* ChercherDeclare(const TListeViewImportExportChamps& AChamps, const QString& ANomRef)
{
    for (const TypeViewImportExportChamp& c : AChamps)
        if (AnsiSameText(c.NomRef, ANomRef))
            return &c;
    return nullptr;
}

} // namespace

TViewImportExportTable::TViewImportExportTable(const QString& ALibelle,
                                               const TListeViewImportExportChampsCategorie& ACategories,
                                               const TListeViewImportExportChamps& AChamps, TImportExportClass AClasse,
                                               const std::function<void(TImportExport&)>& APreparer)
    : FTable(CreerTable(AClasse)), FLibelle(ALibelle)
{
    // Must precede AjouterChamps: a field the kind gains here would otherwise be unknown when its
    // path is looked up, and be skipped.
    if (FTable && APreparer)
        APreparer(*FTable);
    AjouterChamps(AChamps);
    if (!FTable)
        return;
    for (const TypeViewImportExportChampCategorie& c : ACategories) {
        // A category declared for a field that is not available finds no entry and is ignored.
        // These categories come first in a label, before those of the composites added below.
        TypeViewImportExportChampComplet* champ =
            ChercherChamp(FTable->GetPathChampParNomRef(QString::fromUtf8(c.NomRef)));
        if (champ != nullptr && c.Categorie != nullptr)
            champ->Categories.append(LoadResString(*c.Categorie));
    }
    for (int32_t i = 0; i < FTable->GetNbChamps(); ++i) {
        const TChampImportExport* composite = FTable->GetChamp(i);
        if (!composite->EstComposite())
            continue;
        const TypeViewImportExportChamp* declare = ChercherDeclare(AChamps, composite->GetPath());
        // A top-level composite that is not declared ends the search here, so its leaves get no
        // category from it or from composites nested in it.
        if (declare == nullptr)
            continue;
        QStringList categories;
        if (!declare->NomAffichage.isEmpty())
            categories.append(declare->NomAffichage);
        CategoriserSousChamps(*composite, AChamps, categories);
    }
}

TViewImportExportTable::~TViewImportExportTable() = default;

// Walks down the composite with ACategories as the stack of display names leading to the current
// level. With ADRESSE declared as "Adresse", the leaf ADRESSE~VILLE receives the category
// "Adresse".
void TViewImportExportTable::CategoriserSousChamps(const TChampImportExport& AComposite,
                                                   const TListeViewImportExportChamps& AChamps,
                                                   QStringList& ACategories)
{
    for (int32_t i = 0; i < AComposite.NbSousChamps(); ++i) {
        const TChampImportExport* sousChamp = AComposite.SousChamp(i);
        if (sousChamp->EstComposite()) {
            const TypeViewImportExportChamp* declare = ChercherDeclare(AChamps, sousChamp->Nom());
            // A nested composite that is undeclared or has no display name adds no level, but its
            // leaves are still visited and take the names above it.
            const bool empile = declare != nullptr && !declare->NomAffichage.isEmpty();
            if (empile)
                ACategories.append(declare->NomAffichage);
            CategoriserSousChamps(*sousChamp, AChamps, ACategories);
            // The list is shared with the sibling fields, so each name added is removed once its
            // subtree is done; otherwise it would also label the leaves that follow.
            if (empile)
                ACategories.removeLast();
        } else if (!ACategories.isEmpty()) {
            if (TypeViewImportExportChampComplet* champ = ChercherChamp(sousChamp->GetPath()))
                champ->Categories.append(ACategories);
        }
    }
}

void TViewImportExportTable::AjouterChamp(const QString& ANomRef, const QString& ANomAffichage, int32_t ATailleFixe)
{
    if (!FTable)
        return;
    const QString path = FTable->GetPathChampParNomRef(ANomRef);
    // An empty path means the kind does not know the name. For a field declared twice, the first
    // declaration keeps its display name and width.
    if (path.isEmpty() || FChampsDisponibles.Contient(path))
        return;
    FListeViewChamps.push_back({path, {}, ANomAffichage, ATailleFixe});
    // Both lists grow together, so every available path has a description; labels rely on it.
    FChampsDisponibles.Ajouter(path);
}

void TViewImportExportTable::AjouterChamps(const TListeViewImportExportChamps& AChamps)
{
    for (const TypeViewImportExportChamp& c : AChamps)
        AjouterChamp(c.NomRef, c.NomAffichage, c.TailleFixe);
}

void TViewImportExportTable::AjouterChamps(const std::vector<TypeViewImportExportPRS>& AChamps)
{
    for (const TypeViewImportExportPRS& c : AChamps)
        AjouterChamp(QString::fromUtf8(c.NomRef), c.NomAffichage != nullptr ? LoadResString(*c.NomAffichage) : QString(),
                     c.TailleFixe);
}

// Goes by the order of addition, not of display. If A, B, C were added and A and C then swapped,
// the display is C, B, A, and removing one field takes away C. A number above the count empties
// the lists.
void TViewImportExportTable::SupprimerLesDerniersChamps(int32_t ANombre)
{
    for (int32_t n = 0; n < ANombre && !FListeViewChamps.empty(); ++n) {
        const QString path = FListeViewChamps.back().NomRef;
        FListeViewChamps.pop_back();
        FChampsDisponibles.Enlever(path);
        FChampsAExporter.Enlever(path);
    }
}

// The pointer goes into the vector of descriptions, so it must not be kept across a call that adds
// or removes fields.
TypeViewImportExportChampComplet* TViewImportExportTable::ChercherChamp(const QString& APath)
{
    for (TypeViewImportExportChampComplet& c : FListeViewChamps)
        if (c.NomRef == APath)
            return &c;
    return nullptr;
}

const TypeViewImportExportChampComplet* TViewImportExportTable::ChercherChamp(const QString& APath) const
{
    return const_cast<TViewImportExportTable*>(this)->ChercherChamp(APath);
}

QString TViewImportExportTable::GetNomChampParPosition(int32_t APosition) const
{
    return APosition >= 0 && APosition < FChampsDisponibles.Count() ? FChampsDisponibles[APosition] : QString();
}

int32_t TViewImportExportTable::GetPositionChampParNom(const QString& APath) const
{
    // An absent path gives a negative index, raised to 0. Callers that must tell it from the first
    // field need IndiceDe, as in SetExportChampParNom.
    return std::max(FChampsDisponibles.IndiceDe(APath), 0);
}

QString TViewImportExportTable::GetLibelleChampParPosition(int32_t APosition, bool AAvecCategories) const
{
    // A position outside the list gives an empty path, which no available field has, so the label
    // is empty.
    return GetLibelleChampParNom(GetNomChampParPosition(APosition), AAvecCategories);
}

QString TViewImportExportTable::GetLibelleChampParNom(const QString& APath, bool AAvecCategories) const
{
    const TypeViewImportExportChampComplet* champ = ChercherChamp(APath);
    if (champ == nullptr)
        return QString();
    if (!AAvecCategories)
        return champ->NomAffichage;
    // Works on a copy, leaving the stored categories unchanged. The category "Adresse" and the
    // name "Ville" give "Adresse - Ville".
    QStringList parties = champ->Categories;
    parties.append(champ->NomAffichage);
    return parties.join(QStringLiteral(" - "));
}

QStringList TViewImportExportTable::GetCategoriesChampParPosition(int32_t APosition) const
{
    const TypeViewImportExportChampComplet* champ = ChercherChamp(GetNomChampParPosition(APosition));
    return champ != nullptr ? champ->Categories : QStringList();
}

int32_t TViewImportExportTable::GetPositionExportParNom(const QString& APath) const
{
    return std::max(FChampsAExporter.IndiceDe(APath), -1);
}

QString TViewImportExportTable::GetNomChampParPositionExport(int32_t APosition) const
{
    return APosition >= 0 && APosition < FChampsAExporter.Count() ? FChampsAExporter[APosition] : QString();
}

void TViewImportExportTable::SetChoixTous(bool ATous)
{
    FChampsAExporter.Vider();
    // The available paths are copied in display order, which becomes the order of the export.
    if (ATous)
        FChampsAExporter.AjouterListe(FChampsDisponibles);
}

void TViewImportExportTable::SetChoixTousSauf(const ListeString& AExclus)
{
    FChampsAExporter.Vider();
    // Going through the available fields, not the exclusions, keeps the display order; an excluded
    // path that is not available has no effect.
    for (const QString& path : FChampsDisponibles)
        if (!AExclus.Contient(path))
            FChampsAExporter.Ajouter(path);
}

void TViewImportExportTable::SetExportChampParPosition(int32_t APosition)
{
    if (APosition < 0 || APosition >= FChampsDisponibles.Count())
        return;
    const QString path = FChampsDisponibles[APosition];
    if (FChampsAExporter.Contient(path))
        return;
    // The place is the number of chosen fields displayed before this one. With A, B, C, D
    // available and A, D chosen, choosing C counts only A, so it goes in at 1 and gives A, C, D.
    int32_t place = 0;
    for (int32_t i = 0; i < APosition; ++i)
        if (FChampsAExporter.Contient(FChampsDisponibles[i]))
            ++place;
    FChampsAExporter.InsererA(place, path);
}

void TViewImportExportTable::SetExportChampParNom(const QString& APath)
{
    // An unknown path is refused rather than taken for the first field.
    const int32_t position = FChampsDisponibles.IndiceDe(APath);
    if (position >= 0)
        SetExportChampParPosition(position);
}

void TViewImportExportTable::SetNotExportChampParPositionExport(int32_t APosition)
{
    // The position counts within the choice, not the display. The field stays available and can be
    // chosen again.
    if (APosition >= 0 && APosition < FChampsAExporter.Count())
        FChampsAExporter.EnleverA(APosition);
}

void TViewImportExportTable::Exchange(int32_t APosition1, int32_t APosition2)
{
    const int32_t n = FChampsDisponibles.Count();
    if (APosition1 < 0 || APosition1 >= n || APosition2 < 0 || APosition2 >= n || APosition1 == APosition2)
        return;
    // Both paths are copied before either place is overwritten.
    const QString path1 = FChampsDisponibles[APosition1];
    const QString path2 = FChampsDisponibles[APosition2];
    FChampsDisponibles.SetElement(APosition1, path2);
    FChampsDisponibles.SetElement(APosition2, path1);
    // Both places are found before writing: once path2 stood at the first one, it would be in the
    // list twice and a search could find the wrong copy.
    const int32_t export1 = FChampsAExporter.IndiceDe(path1);
    const int32_t export2 = FChampsAExporter.IndiceDe(path2);
    if (export1 >= 0 && export2 >= 0) {
        FChampsAExporter.SetElement(export1, path2);
        FChampsAExporter.SetElement(export2, path1);
    }
}

void TViewImportExportTable::ExchangeExport(int32_t ADe, int32_t AVers)
{
    const int32_t n = FChampsAExporter.Count();
    if (ADe < 0 || ADe >= n || AVers < 0 || AVers >= n || ADe == AVers)
        return;
    // The display positions are read before the choice moves, because they are found through ADe
    // and AVers. With A, B, C, D displayed and A, C, D chosen, moving 0 to 2 finds display
    // positions 0 and 3, and gives the choice C, D, A and the display B, C, D, A.
    const int32_t disponibleDe = FChampsDisponibles.IndiceDe(FChampsAExporter[ADe]);
    const int32_t disponibleVers = FChampsDisponibles.IndiceDe(FChampsAExporter[AVers]);
    FChampsAExporter.Deplacer(ADe, AVers);
    if (disponibleDe >= 0 && disponibleVers >= 0)
        FChampsDisponibles.Deplacer(disponibleDe, disponibleVers);
}

// Column order is the order of the choice. Without a kind, the result carries the title and no
// column.
Possede<TCorrespondanceExport> TViewImportExportTable::CreerCorrespondanceExport() const
{
    Possede<TCorrespondanceExport> correspondance = FairePossede<TCorrespondanceExport>(FLibelle);
    if (FTable)
        for (const QString& path : FChampsAExporter)
            correspondance->AjouterChampAExporter(FTable->ChercherChampParPath(path));
    return correspondance;
}

bool TViewImportExportTable::MemoriserOrdreDesChamps() const
{
    return FTable ? FTable->AvecOrdreDesChampsIndifferent() : true;
}

} // namespace orv
