#pragma once
// TMimeGlisserListe: the data of a drag started from a skinned list. It names the list the drag
// came from, so that a drop handler knows its source even where the platform does not pass one;
// it carries no text format, the drag only travels inside the program.

#include <QMimeData>
#include <QPointer>

namespace orv {

class TMimeGlisserListe : public QMimeData
{
public:
    explicit TMimeGlisserListe(QObject* ASource);
    ~TMimeGlisserListe() override;
    QObject* Source() const { return FSource.data(); }
    static QString Format();

private:
    QPointer<QObject> FSource;
};

} // namespace orv
