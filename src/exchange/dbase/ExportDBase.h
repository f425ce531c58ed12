#pragma once
// The builder of one named dBase file in memory (IExportDBase), which the exports that produce
// several files use to write each of them field by field, and hands the finished file over as
// a flow (FluxImportExport.h). Writing one file, in order:
//
//   IPtr<IExportDBase> exp = CreerExportDBase(u"OZM_SALLE.dbf"_qs);
//   IChampExportNum* ident = exp->AjouterChampNum(u"IDENT"_qs, 10);
//   IChampExportChaine* nom = exp->AjouterChampChaine(u"NOM"_qs, 30);
//   exp->DebuterExport();
//   for (...) { exp->ViderArticleDB(); ident->EcrireNum(n); nom->EcrireChaine(s, true); exp->EcrireArticleDB(); }
//   IPtr<IFluxImportExport> flux = exp->FinaliserExport();
//
// The fields answered are lent by the file: valid while the file lives (the flow keeps it).
// A declaration beyond what a dBase III file holds raises EDBError.

#include "core/objet/ObjetInterfacable.h"
#include "exchange/dbase/FluxImportExport.h"
#include "exchange/dbase/InterfacesChampExport.h"

#include <QString>

#include <cstdint>

namespace orv {

class TFichierDBase;

struct IExportDBase : virtual IInterface
{
    ORV_INTERFACE("{1084E388-2F48-4242-AF42-7D64068F8963}")
    virtual IChampExportDate* AjouterChampDate(const QString& ANom, const QString& ADescription = QString()) = 0;
    virtual IChampExportBool* AjouterChampBool(const QString& ANom, const QString& ADescription = QString()) = 0;
    virtual IChampExportMemo* AjouterChampMemo(const QString& ANom, const QString& ADescription = QString()) = 0;
    virtual IChampExportChaine* AjouterChampChaine(const QString& ANom, int32_t ATaille,
                                                   const QString& ADescription = QString()) = 0;
    virtual IChampExportNum* AjouterChampNum(const QString& ANom, int32_t ATaille, const QString& ADescription = QString(),
                                             int32_t ADont = 0) = 0;
    // A new memory stream holding the header and the descriptors.
    virtual void DebuterExport() = 0;
    // The record to spaces; the caller then writes the values through the fields.
    virtual void ViderArticleDB() = 0;
    // Appends the record.
    virtual void EcrireArticleDB() = 0;
    // Ends the file (end byte, final header) and hands it over as a flow; the builder lets go.
    virtual IPtr<IFluxImportExport> FinaliserExport() = 0;
    // Hands the file model itself over; the builder lets go.
    virtual IPtr<TFichierDBase> DetacherFichier() = 0;

protected:
    ~IExportDBase() = default;
};

// A new builder over a new file bearing that name.
IPtr<IExportDBase> CreerExportDBase(const QString& ANomFichier);

class TExportDBase : public TObjetInterfacable, public virtual IExportDBase
{
public:
    ORV_INTERFACES(TObjetInterfacable, IExportDBase)
    explicit TExportDBase(const QString& ANomFichier);
    ~TExportDBase() override;

    IChampExportDate* AjouterChampDate(const QString& ANom, const QString& ADescription) override;
    IChampExportBool* AjouterChampBool(const QString& ANom, const QString& ADescription) override;
    IChampExportMemo* AjouterChampMemo(const QString& ANom, const QString& ADescription) override;
    IChampExportChaine* AjouterChampChaine(const QString& ANom, int32_t ATaille, const QString& ADescription) override;
    IChampExportNum* AjouterChampNum(const QString& ANom, int32_t ATaille, const QString& ADescription,
                                     int32_t ADont) override;
    void DebuterExport() override;
    void ViderArticleDB() override;
    void EcrireArticleDB() override;
    IPtr<IFluxImportExport> FinaliserExport() override;
    IPtr<TFichierDBase> DetacherFichier() override;

private:
    TFichierDBase& Fichier() const;

    IPtr<TFichierDBase> FFichier;
};

} // namespace orv
