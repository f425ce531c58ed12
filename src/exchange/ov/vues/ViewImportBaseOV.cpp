/*
 * Joins the fixed table of import kinds with the registry of classes to fill the inherited list of
 * tables, then finds kinds in that list by name. Names are compared without regard to case, and
 * the options are kept under the name in capitals. The context given at construction decides which
 * rows are declared and supplies the base handed to the kinds.
 */
#include "exchange/ov/vues/ViewImportBaseOV.h"

#include "exchange/ov/base/ImportOV.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "exchange/ov/vues/TableTypesOV.h"
#include "runtime/traduction/ResourceString.h"

namespace orv {

namespace {

bool MemeNom(const QString& A, const char* B)
{
    return A.compare(QLatin1String(B), Qt::CaseInsensitive) == 0;
}

} // namespace

TViewImportBaseOV::TViewImportBaseOV(const TContexteTypesOV& AContexte, bool ASurModeAutomatique)
    : FContexte(AContexte), FSurModeAutomatique(ASurModeAutomatique)
{
}

TViewImportBaseOV::~TViewImportBaseOV() = default;

void TViewImportBaseOV::DeclarerTables()
{
    for (const TypeLigneImportOV& ligne : TableTypesImportOV()) {
        const QString nomRef = QString::fromLatin1(ligne.NomRef);
        // Stored before the two tests below, so GetOptionsTable also answers for a kind that is
        // not declared.
        FViewOptions[nomRef.toUpper()] = ligne.Options;
        if (!ConditionTypeOVRemplie(ligne.Condition, FContexte, FSurModeAutomatique))
            continue;
        const TypeEnregistrementTypeOV* type = TypeImportOVEnregistre(nomRef);
        if (type == nullptr)
            continue;
        const QString titre = LoadResString(*ligne.Titre);
        // A type registered with a function has its fields worked out from the context; otherwise
        // its fixed fields and categories are used.
        if (type->ChampsCalcules)
            AjouterTable(nomRef, titre, QString(), type->ChampsCalcules(FContexte), type->Classe);
        else
            AjouterTable(nomRef, titre, QString(), type->Champs, type->Categories, type->Classe);
    }
}

int32_t TViewImportBaseOV::ChoisirTableSelonContexte(const QString& AOnglet, const QString& AAffichage) const
{
    // The answer for a tab that no test below recognises.
    const char* nom = "Matieres";
    const struct
    {
        const char* Onglet;
        const char* Nom;
    } parOnglet[] = {{"MODULESCURSUS", "Cursus"}, {"ETUDIANTS", "Etudiants"}, {"PARENTS", "Parents"},
                     {"GROUPES", "Groupes"},      {"SALLES", "Salles"},       {"COURS", "Cours"}};
    for (const auto& o : parOnglet)
        if (MemeNom(AOnglet, o.Onglet))
            nom = o.Nom;
    // These two tabs also depend on the display: "CLASSES" with "LIENS" gives "LiensTDOpt", with
    // "MATIEREPERSO" "MatPerso", and with another display "Promotions".
    if (MemeNom(AOnglet, "PROFESSEURS"))
        nom = MemeNom(AAffichage, "CFABASESTATUTAIRE") ? "BaseStat" : "Enseignant";
    else if (MemeNom(AOnglet, "CLASSES"))
        nom = MemeNom(AAffichage, "LIENS") ? "LiensTDOpt" : MemeNom(AAffichage, "MATIEREPERSO") ? "MatPerso" : "Promotions";
    return GetPositionParNomRefTable(QString::fromLatin1(nom));
}

void TViewImportBaseOV::PreparerTable(TImportExport& ATable)
{
    if (auto* table = dynamic_cast<TImportOV*>(&ATable))
        table->SetXiBase(FContexte.Base);
}

void TViewImportBaseOV::SetTableActive(int32_t APosition)
{
    TViewImportBase::SetTableActive(APosition);
    // The cast gives null both when no table is active and when the table is not a TImportOV, so
    // neither case needs its own test.
    if (auto* imp = dynamic_cast<TImportOV*>(GetTable()))
        imp->SetXiBase(FContexte.Base);
}

bool TViewImportBaseOV::SetTableActivePourImportAutomatique(TypeImportAsciiAutomatique ATypeImport)
{
    // The slot becomes a name and the name a position, because positions shift with the rows the
    // context leaves out.
    const QString nom = NomGenreImportAscii(int32_t(ATypeImport));
    for (int32_t i = 0; i < GetNombreTables(); ++i) {
        if (ListeDescTable()[size_t(i)].NomRef.compare(nom, Qt::CaseInsensitive) != 0)
            continue;
        SetTableActive(i);
        return GetTable() != nullptr;
    }
    return false;
}

TypeImportAsciiAutomatique TViewImportBaseOV::GetTypeImportAutoTableCourante() const
{
    const QString nom = GetNomRefTableCourante();
    // An empty current name matches no slot. The fallback value looks the same as a real
    // tiaEnseignant, so a caller who must tell them apart has to check the current name.
    for (int32_t slot = 0; slot < NombreImportsAscii; ++slot)
        if (!nom.isEmpty() && NomGenreImportAscii(slot).compare(nom, Qt::CaseInsensitive) == 0)
            return TypeImportAsciiAutomatique(slot);
    return TypeImportAsciiAutomatique::tiaEnseignant;
}

TSetOptionsImport TViewImportBaseOV::GetOptionsActivesTableCourante() const
{
    return PositionCourante() < 0 ? TSetOptionsImport{} : GetOptionsTable(GetNomRefTableCourante());
}

TSetOptionsImport TViewImportBaseOV::GetOptionsTable(const QString& ANomRef) const
{
    const auto it = FViewOptions.find(ANomRef.toUpper());
    return it == FViewOptions.end() ? TSetOptionsImport{} : it->second;
}

} // namespace orv
