/*
 * Forwards the declaration and writing of one dBase file to a TFichierDBase, which holds the
 * fields, the current record and the memory stream. DebuterExport creates that stream and writes
 * the descriptors, so fields are declared before it and records written after it. FinaliserExport
 * or DetacherFichier then empties FFichier, which ends the builder's use.
 */
#include "exchange/dbase/ExportDBase.h"

#include "core/serialisation/Stream.h"
#include "exchange/dbase/ExceptionsDBase.h"
#include "exchange/dbase/FichierDBase.h"
#include "exchange/dbase/Messages.h"
#include "platform/rtl/Format.h"

namespace orv {

IPtr<IExportDBase> CreerExportDBase(const QString& ANomFichier)
{
    return IPtr<IExportDBase>(CreerPartage<TExportDBase>(ANomFichier).get());
}

TExportDBase::TExportDBase(const QString& ANomFichier) : FFichier(CreerPartage<TFichierDBase>(ANomFichier)) {}

TExportDBase::~TExportDBase() = default;

TFichierDBase& TExportDBase::Fichier() const
{
    // FFichier is null once the file was handed over; a later declaration or write raises EDBError
    // here instead of dereferencing null.
    if (!FFichier)
        throw EDBError(QString::fromUtf8(MessagesDBase::FichierRemis));
    return *FFichier;
}

IChampExportDate* TExportDBase::AjouterChampDate(const QString& ANom, const QString& ADescription)
{
    return Fichier().AjouterChampDate(ANom, ADescription);
}

IChampExportBool* TExportDBase::AjouterChampBool(const QString& ANom, const QString& ADescription)
{
    return Fichier().AjouterChampBool(ANom, ADescription);
}

IChampExportMemo* TExportDBase::AjouterChampMemo(const QString& ANom, const QString& ADescription)
{
    return Fichier().AjouterChampMemo(ANom, ADescription);
}

IChampExportChaine* TExportDBase::AjouterChampChaine(const QString& ANom, int32_t ATaille, const QString& ADescription)
{
    return Fichier().AjouterChampChaine(ANom, ATaille, ADescription);
}

IChampExportNum* TExportDBase::AjouterChampNum(const QString& ANom, int32_t ATaille, const QString& ADescription,
                                               int32_t ADont)
{
    return Fichier().AjouterChampNum(ANom, ATaille, ADescription, ADont);
}

void TExportDBase::DebuterExport()
{
    TFichierDBase& f = Fichier();
    f.SetStream(FairePossede<TMemoryStream>());
    f.EcrireEntete(*f.GetStream());
}

void TExportDBase::ViderArticleDB() { Fichier().ViderArticleDB(); }

void TExportDBase::EcrireArticleDB()
{
    TFichierDBase& f = Fichier();
    f.EcrireArticleDB(*f.GetStream());
}

IPtr<IFluxImportExport> TExportDBase::FinaliserExport()
{
    TFichierDBase& f = Fichier();
    f.Finaliser(*f.GetStream());
    // The flow takes its own reference before FFichier drops the builder's, so the count does not
    // reach zero in between.
    IPtr<IFluxImportExport> flux(FFichier.get());
    FFichier.reset();
    return flux;
}

// Does not go through Fichier(), so a second call answers null instead of raising.
IPtr<TFichierDBase> TExportDBase::DetacherFichier() { return std::exchange(FFichier, nullptr); }

} // namespace orv
