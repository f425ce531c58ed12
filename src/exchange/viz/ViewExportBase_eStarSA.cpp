/*
 * Describes the single table of the export and links it to the kind that fills it. The base view
 * calls DeclarerTables, and Export() then gives the active table back under its own type.
 */
#include "exchange/viz/ViewExportBase_eStarSA.h"

#include "exchange/viz/Export_eStarSA.h"

namespace orv {

TViewExportBase_eStarSA::TViewExportBase_eStarSA(const TContexteTypesOV& AContexte) : TViewExportBaseOV(AContexte, false) {}

TViewExportBase_eStarSA::~TViewExportBase_eStarSA() = default;

TListeViewImportExportChamps TViewExportBase_eStarSA::Colonnes()
{
    // The order here is the order in the file; CLASSE, for instance, must stay seventh.
    const struct
    {
        const char* Nom;
        int32_t Taille;
    } colonnes[] = {{"NUMERO", 10},      {"DUREE", 8},       {"FREQUENCE", 30},  {"ENSEIGNANT", 255}, {"CODEMAT", 16},
                    {"MATIERE", 30},     {"CLASSE", 255},    {"SALLE", 255},     {"DISCIPLINE", 30},  {"ALTERNANCE", 30},
                    {"MODALITE", 30},    {"PONDERATION", 7}, {"JOUR", 30},       {"HEURE", 8}};
    TListeViewImportExportChamps r;
    for (const auto& c : colonnes)
        r.push_back({QString::fromLatin1(c.Nom), QString(), c.Taille});
    return r;
}

void TViewExportBase_eStarSA::DeclarerTables()
{
    // The same name serves as reference and as title, and the file key is empty.
    AjouterTable(NomTable(), NomTable(), QString(), Colonnes(), &TExport_eStarSA::MetaClasse());
}

TExport_eStarSA* TViewExportBase_eStarSA::Export() const
{
    // Null if no table is active, which callers must test.
    return dynamic_cast<TExport_eStarSA*>(GetTable());
}

} // namespace orv
