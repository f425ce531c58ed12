#pragma once
// TNetParametresParametresTaches: the stored form of the scheduled-task settings ("PT"): the
// Lumerel export, the server's backup and archiving (each followed by the block canary), the
// text exports and imports, the iCalendar exports, the automatic save and the SQL export, each
// present from the version that brought it; fewer text exports and imports in older bases, the
// others keeping their defaults.

#include "storage/parametres/NetParametresOV.h"

namespace orv {

class TParametresParametresTaches;
struct TParametresExportAutoASCII;
struct TParametresImportAutoASCII;

class TNetParametresParametresTaches : public TNetParametresBaseOV
{
public:
    TNetParametresParametresTaches(TNetBase* ANetBase, TParametresParametresTaches* AParametres);
    void Ecrire(IFormatter* AFormatter) override;
    void Lire(IFormatter* AFormatter) override;

    // The parts of the block that the layout of versions 2 to 6 holds on their own, in their
    // own places of the section: the Lumerel export (its group handling from 6.0.5), the
    // server's backup and archiving (each followed by its canary), and the automatic save.
    void LireParametresExportLumerel(IFormatter* AFormatter);
    void LireSauvegardeServeur(IFormatter* AFormatter);
    void LireArchivageServeur(IFormatter* AFormatter);
    void LireSauvegardeAutomatique(IFormatter* AFormatter);

private:
    // The slots of the text exports and imports of the format version, and whether their
    // entries carry their format name.
    void SlotsTexte(int32_t& APremierExport, int32_t& ANombreExports, int32_t& APremierImport,
                    int32_t& ANombreImports, bool& AAvecFormat) const;

    TParametresParametresTaches* FParametres;
};

} // namespace orv
