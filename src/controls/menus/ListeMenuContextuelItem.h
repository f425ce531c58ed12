#pragma once
// The entries of a context menu: each names a command (a menu entry that belongs elsewhere,
// such as in the main menu) with its group and its rank in the group, and may replace its
// caption and its pictures.

#include "platform/rtl/Possede.h"

#include <QByteArray>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QAction;

namespace orv {

class TMenuContextuelItem
{
public:
    TMenuContextuelItem(QAction* AMenuItem, uint32_t AGroupe, uint32_t ARang, int AImageInd, int AImageEna,
                        const QString& ACaption);

    // The command; nothing once it has been destroyed (the entry is then left out).
    QPointer<QAction> FMenuItem;
    uint32_t FGroupe;
    uint32_t FRang;
    // Empty: the command's caption is shown.
    QString FCaption;
    // Index of the picture in the list's pictures; -1: the command's picture.
    int FImageInd;
    // Index of the picture shown while the command is disabled.
    int FImageEna;

    // The caption the menu shows: the entry's own, else the command's.
    QString CaptionAffichee() const;

private:
    friend class TListeMenuContextuelItem;
    // The collation key of the caption last sorted, made again only when the caption changes.
    QString FLegendeTriee;
    QByteArray FCleTri;
};

class TListeMenuContextuelItem
{
public:
    // The pictures the entries' indexes refer to; not owned, may be nothing.
    const QList<QIcon>* ImageList = nullptr;

    TMenuContextuelItem& Ajouter(QAction* AMenuItem, uint32_t AGroupe, uint32_t ARang, const QString& ACaption = {},
                                 int AImageInd = -1, int AImageEna = -1);
    int Count() const { return int(FItems.size()); }
    TMenuContextuelItem& Item(int AIndex) { return *FItems.at(size_t(AIndex)); }
    const TMenuContextuelItem& Item(int AIndex) const { return *FItems.at(size_t(AIndex)); }
    void Vider() { FItems.clear(); }
    // Sorts by group, then rank, then shown caption compared without letter case (French
    // collation); entries equal on all three keep their order.
    void Trier();

private:
    std::vector<Possede<TMenuContextuelItem>> FItems;
};

} // namespace orv
