#pragma once
// The user's documents folder of the tour's run, inside the run's own folder: the dialogs the
// tour opens keep their settings there (the vIZ export's "FormatOVExportCoursVIZ.xml"), never in
// the documents of whoever runs it. Pointed through the XDG user directories (XDG_CONFIG_HOME),
// put back when the object goes.
//
//   const TDocumentsDuTour documents(travail.path());

#include <QByteArray>
#include <QString>

namespace orv {

class TDocumentsDuTour
{
public:
    explicit TDocumentsDuTour(const QString& ADossier);
    ~TDocumentsDuTour();
    TDocumentsDuTour(const TDocumentsDuTour&) = delete;
    TDocumentsDuTour& operator=(const TDocumentsDuTour&) = delete;

    const QString& Documents() const { return FDocuments; }

private:
    QString FDocuments;
    bool FDefini;
    QByteArray FAncien;
};

} // namespace orv
