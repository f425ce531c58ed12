#pragma once
// IMondeExport: what the export dialog is handed by the program (or a test): the kinds' context
// over the open base, the identifiers of the display the user is on, the column titles of the
// list that display shows, and the boxes that ask and tell the user. The dialog keeps no base
// of its own and reaches the user only through it.
//
// Threads: the user-interface thread only.

#include "exchange/ov/vues/ContexteTypesOV.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace orv {

class TExport;
class TOptionsFormatExportOV;

class IMondeExport
{
public:
    virtual ~IMondeExport() = default;

    // The open base and its flags, for the kinds the dialog offers.
    virtual TContexteTypesOV Contexte() const = 0;
    // The tab and the display the user is on (the kind of that display is chosen for him).
    virtual QString IdOnglet() const = 0;
    virtual QString IdAffichage() const = 0;
    // The column titles of the list on screen, in display order; none when the display shows no
    // list.
    virtual std::optional<QStringList> TitresListeEcran() const = 0;
    // The save-file chooser: AChemin proposed, answered chosen; false when cancelled.
    virtual bool ChoisirFichierExport(QString& AChemin, const QString& AFiltre, const QString& AExtension,
                                      const QString& ATitre) = 0;
    // A question answered by Yes (true) or No.
    virtual bool Confirmer(const QString& ATexte) = 0;
    // Hands the kind about to run what it exports of the user's work (the courses of his list
    // for the course kind) and, while no period was chosen, the weeks he displays; the first
    // lines of a preview as the whole file.
    virtual void PreparerExport(TExport& AExport, TOptionsFormatExportOV& AOptions) = 0;
    // A message told once.
    virtual void Informer(const QString& ATexte) = 0;
};

} // namespace orv
