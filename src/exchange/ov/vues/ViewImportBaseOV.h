#pragma once
// TViewImportBaseOV: the kinds of data the timetable imports, as the import dialog lists them
// (the rows of the table of kinds whose condition holds and whose class is registered), with the
// options each offers; it picks the kind of the display the user is on and activates a kind for
// a scheduled import. Each kind made is handed the context's base.
//
//   Possede<TViewImportBaseOV> vue = Creer<TViewImportBaseOV>(contexte, false);
//   vue->SetTableActive(vue->ChoisirTableSelonContexte(u"CLASSES"_s, u"LIENS"_s));   // "LiensTDOpt"

#include "exchange/ov/base/TypesOptionsOV.h"
#include "exchange/ov/vues/ContexteTypesOV.h"
#include "exchange/vues/ViewImportBase.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <QString>

#include <map>

namespace orv {

class TViewImportBaseOV : public TViewImportBase
{
public:
    // In the automatic mode the users kind is not declared.
    TViewImportBaseOV(const TContexteTypesOV& AContexte, bool ASurModeAutomatique);
    ~TViewImportBaseOV() override;

    // The position of the kind of that display (0 when it is not declared).
    int32_t ChoisirTableSelonContexte(const QString& AOnglet, const QString& AAffichage) const;
    void SetTableActive(int32_t APosition) override;
    // False when the base offers no kind of that slot or it could not be activated.
    bool SetTableActivePourImportAutomatique(TypeImportAsciiAutomatique ATypeImport);
    // The slot of the active kind; tiaEnseignant when no slot has its name.
    TypeImportAsciiAutomatique GetTypeImportAutoTableCourante() const;
    TSetOptionsImport GetOptionsActivesTableCourante() const;
    TSetOptionsImport GetOptionsTable(const QString& ANomRef) const;

    bool SurModeAutomatique() const { return FSurModeAutomatique; }

protected:
    void DeclarerTables() override;
    // The kind is handed the view's base as soon as it is made, so that the fields it declares
    // over the base are offered with the others.
    void PreparerTable(TImportExport& ATable) override;

private:
    TContexteTypesOV FContexte;
    bool FSurModeAutomatique;
    std::map<QString, TSetOptionsImport> FViewOptions;
};

} // namespace orv
