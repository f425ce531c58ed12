/*
 * Keeps the export choices of the active table: which fields are exported, in what order, and the
 * last file used. LireOptions and EcrireOptions are mirror images and share the same keys within a
 * section named after the table, so a key changed in one must be changed in the other. Both do
 * nothing without an active table.
 */
#include "exchange/vues/ViewExportBase.h"

#include "core/proprietes/Proprietes.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/Export.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "exchange/vues/internal/SectionsOptions.h"

namespace orv {

TViewExportBase::TViewExportBase() = default;

TViewExportBase::~TViewExportBase() = default;

void TViewExportBase::SetNombreDeLignes(bool ATout)
{
    // Passes -1 for all the rows and 10 for a short extract; a table that is not an export is left
    // alone.
    if (auto* exp = dynamic_cast<TExport*>(GetTable()))
        exp->SetNombreTuple(ATout ? -1 : 10);
}

Possede<TCorrespondanceExport> TViewExportBase::CreerCorrespondanceExport() const
{
    return FViewTable ? FViewTable->CreerCorrespondanceExport() : nullptr;
}

void TViewExportBase::LireOptions(const TProprietes& AProprietes)
{
    if (!FViewTable)
        return;
    TViewImportExportTable& table = *FViewTable;
    const QString nomRef = GetNomRefTableCourante();
    if (const TProprietes* section = SectionTable(AProprietes, nomRef)) {
        table.SetNomFichier(section->Get(ClesOptionsVues::DernierFichier(), table.NomFichier()));
        table.SetChoixTous(false);
        const bool ordre = table.MemoriserOrdreDesChamps();
        // A copy of the initial order, so the exchanges made in the loop don't disturb the walk
        // through the fields.
        const ListeString disponibles = table.ChampsDisponibles();
        for (const QString& path : disponibles) {
            if (ordre) {
                // Saved positions count from 1, so 0 means the field is not in the settings and
                // stays where it is.
                const int32_t position = section->Get(path, int32_t(0));
                // Looked up afresh each time, as earlier exchanges may have moved the field. With
                // A, B, C saved as 2, 3, 1, A goes to the second place (B, A, C), then B to the
                // third (C, A, B), and C is already first.
                const int32_t actuelle = table.ChampsDisponibles().IndiceDe(path);
                if (position >= 1 && position <= table.GetNombreChamps() && position != actuelle + 1)
                    table.Exchange(position - 1, actuelle);
            }
            if (section->Get(ClesOptionsVues::Exporter() + path, false))
                table.SetExportChampParNom(path);
        }
    }
    FFormatTableVide = false;
    if (table.GetNombreChampsAExporter() == 0) {
        // Remembers that the settings gave no field, before the default choice below hides it.
        FFormatTableVide = true;
        // The kind names the fields to leave out; they are chosen by their paths.
        ListeString exclus;
        if (auto* exp = dynamic_cast<TExport*>(table.Table()))
            for (const QString& nom : exp->ChampsANePasSelectionnerAutomatiquement()) {
                // Falls back on the name itself when the kind knows no path for it.
                const QString path = exp->GetPathChampParNomRef(nom);
                exclus.Ajouter(path.isEmpty() ? nom : path);
            }
        table.SetChoixTousSauf(exclus);
    }
}

void TViewExportBase::EcrireOptions(TProprietes& AProprietes) const
{
    if (!FViewTable)
        return;
    const TViewImportExportTable& table = *FViewTable;
    const QString nomRef = GetNomRefTableCourante();
    CreerSectionTable(AProprietes, nomRef);
    const QString prefixe = nomRef + QLatin1Char('.');
    AProprietes.Affecter(prefixe + ClesOptionsVues::DernierFichier(), TypeValeurProp::DepuisChaine(table.NomFichier()));
    const bool ordre = table.MemoriserOrdreDesChamps();
    // Goes by current position, so i + 1 is the rank LireOptions will restore.
    for (int32_t i = 0; i < table.GetNombreChamps(); ++i) {
        const QString path = table.GetNomChampParPosition(i);
        if (ordre)
            AProprietes.Affecter(prefixe + path, TypeValeurProp::DepuisInteger(i + 1));
        AProprietes.Affecter(prefixe + ClesOptionsVues::Exporter() + path,
                             TypeValeurProp::DepuisBoolean(table.GetPositionExportParNom(path) >= 0));
    }
}

} // namespace orv
