#pragma once
// TCompactageNetBase: the compaction service of a base (ICompactageNetBase). A base file that
// still carries commands cannot be converted by a later version: a conversion library (see
// BibliothequeConversion.h) rewrites it without them, after a backup copy of the file is kept
// beside it (x_CMD.bak, then x_CMD1.bak, x_CMD2.bak ...).
//
//   netBase->SetCompactageBase(IPtr<ICompactageNetBase>(CreerPartage<TCompactageNetBase>()));
//
// Libraries are loaded from the program's folder only: every "libVedeVudu*.so" there, in name
// order, then the file that the command-line option "DllVedeVudu" names, which must be a file
// of that folder too (any other is refused and journalled). Without a library that handles the
// file's version, Compacter raises EExceptionAbandonLecture with the cause CommandeSurConversion;
// on Linux no conversion library exists, so that is the normal outcome.
// Threads: the thread that opens the base (the user-interface thread).

#include "core/objet/ObjetInterfacable.h"
#include "data/base/CycleNetBase.h"

#include <QString>
#include <QStringList>

namespace orv {

class TCompactageNetBase : public TObjetInterfacable, public virtual ICompactageNetBase
{
public:
    // ADossierInstallation: the folder libraries are loaded from; the program's folder when empty.
    explicit TCompactageNetBase(const QString& ADossierInstallation = QString());
    ORV_INTERFACES(TObjetInterfacable, ICompactageNetBase)

    // True when the file was compacted; raises EExceptionAbandonLecture otherwise.
    bool Compacter(const QString& ANomFichier, TypeProduitSarvex AProduit, IProgression* AProgression,
                   const TypeVersion& AVersion) override;

    // The libraries tried, in order.
    QStringList BibliothequesCandidates() const;
    // The first backup name of the file that does not exist: x_CMD.bak, x_CMD1.bak, ...
    static QString NomCopieSauvegarde(const QString& ANomFichier);

private:
    QString FDossierInstallation;
};

} // namespace orv
