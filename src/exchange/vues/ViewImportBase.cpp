/*
 * Moves the active import table's file name and column correspondence between the dialog and that
 * table's section of a format's settings. Both directions find the section by the active table's
 * reference name, so SetTableActive has to come first; otherwise they do nothing.
 */
#include "exchange/vues/ViewImportBase.h"

#include "core/proprietes/Proprietes.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/ImportExport.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "exchange/vues/internal/SectionsOptions.h"

namespace orv {

TViewImportBase::TViewImportBase() = default;

TViewImportBase::~TViewImportBase() = default;

void TViewImportBase::LireOptions(const TProprietes& AProprietes, TCorrespondanceImport* ACorrespondance)
{
    if (!FViewTable)
        return;
    const TProprietes* section = SectionTable(AProprietes, GetNomRefTableCourante());
    if (section == nullptr) {
        // Without this the caller would keep the columns read earlier for another table. The file
        // name stays as it is.
        if (ACorrespondance != nullptr)
            ACorrespondance->Vider();
        return;
    }
    // The current name is the default, so a section without the key leaves it unchanged.
    FViewTable->SetNomFichier(section->Get(ClesOptionsVues::DernierFichier(), FViewTable->NomFichier()));
    if (ACorrespondance == nullptr || FViewTable->Table() == nullptr)
        return;
    // The section holds the file's name beside the columns: read without it, it would come
    // back as a column of the source.
    Possede<TProprietes> colonnes = section->CreerCopie();
    // Removed from a copy: the caller's settings are const and keep the file's name.
    colonnes->Supprimer(ClesOptionsVues::DernierFichier(), false);
    FViewTable->Table()->ChargerCorrespondance(*ACorrespondance, *colonnes);
}

void TViewImportBase::EcrireOptions(TProprietes& AProprietes, const TCorrespondanceImport* ACorrespondance) const
{
    if (!FViewTable)
        return;
    const QString nomRef = GetNomRefTableCourante();
    // Emptied first so that columns saved earlier and since gone do not survive. With no
    // correspondence given, the saved columns therefore go too.
    CreerSectionTable(AProprietes, nomRef).Vider();
    const QString prefixe = nomRef + QLatin1Char('.');
    AProprietes.Affecter(prefixe + ClesOptionsVues::DernierFichier(),
                         TypeValeurProp::DepuisChaine(FViewTable->NomFichier()));
    // Comes after the emptying, and adds the columns beside the file name already written.
    if (ACorrespondance != nullptr)
        ACorrespondance->Sauvegarder(CreerSectionTable(AProprietes, nomRef));
}

} // namespace orv
