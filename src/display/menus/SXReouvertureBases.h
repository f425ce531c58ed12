#pragma once
// The lists of the bases opened last, offered under the File menu of both main menus and in the
// pop-up of the main window's recent-bases button. The stored list is read from the settings
// store ("Base 1" … "Base N" under "Session", N the number of remembered bases, 1 to 20); a
// list of items is rebuilt when that number changes and refreshed when the stored list may have
// changed. Each numbered item keeps the path it stands for in its own data (QAction::data), so
// the caption (numbered, with a mnemonic or translated) is never read back as a path.
//
//   TReouvertureBases reouverture(source);
//   reouverture.ConstruireMenuBasesRecentes(items, menuFichier);   // hidden numbered items
//   reouverture.ActualiserMenuBasesRecentes(items);                // captions from the store
//
// Threads: the user-interface thread; only the existence checks of files on network mounts run
// on a worker each, waited for at most DelaiReseauMs.

#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>

class QAction;
class QMenu;

namespace orv {

// Places of a list: the numbered items, a separator and the settings item.
inline constexpr int NombrePlacesBasesRecentes = 22;

using TItemsBasesRecentes = std::array<QPointer<QAction>, NombrePlacesBasesRecentes>;

struct TLimitesBasesRecentes
{
    // How long the existence of a file on a network mount is waited for; past it the entry is
    // shown unchecked rather than dropped.
    int DelaiReseauMs = 1500;
    // How long the mount table read for one refresh serves the next ones.
    int FraicheurTableMontagesMs = 2000;
};

// Where the stored list is read and written; the empty entries take the settings store.
struct TSourceBasesRecentes
{
    std::function<int32_t()> Nombre;
    // Sets the number of remembered bases and writes it to the store.
    std::function<void(int32_t)> DefinirNombre;
    // The stored value of "Base N"; empty when none.
    std::function<QString(int32_t)> Lire;
    std::function<void(int32_t, const QString&)> Ecrire;
    // Whether the base file still exists.
    std::function<bool(const QString&)> Accessible;
    TLimitesBasesRecentes Limites;
};

// Whether the file exists; on a network mount (NFS, SMB, SSHFS…) the check is given at most
// ADelaiReseauMs and a late answer counts as present.
bool BaseRecenteAccessible(const QString& ANom, int ADelaiReseauMs = TLimitesBasesRecentes{}.DelaiReseauMs);
// The same, the mount table given (the text of /proc/self/mounts).
bool BaseRecenteAccessible(const QString& ANom, const QByteArray& ATableMontages, int ADelaiReseauMs);
QByteArray LireTableMontages();
// Whether the path lies on a network file system according to the mount table given (the text
// of /proc/self/mounts: device, mount point, type…); the deepest mount point holding it decides.
bool CheminSurMontageReseau(const QString& AChemin, const QByteArray& ATableMontages);
// AExiste run on a worker of its own, waited for at most ADelaiMs; a late answer counts as
// present (the worker is left to end alone).
bool ExisteAvantDelai(const QString& ANom, int ADelaiMs, std::function<bool(const QString&)> AExiste);

class TReouvertureBases
{
public:
    explicit TReouvertureBases(TSourceBasesRecentes ASource = {});

    // The click of a numbered item (the item as sender; its path in its data) and the routine
    // that rebuilds every list after the number of remembered bases changed.
    std::function<void(QAction*)> OnClickItemNumerote;
    std::function<void()> OnReconstruire;
    // Opens the settings dialog; by default TFicheNombreBases over this source.
    std::function<void()> OnParametrer;

    // Frees the former items of the list and makes the hidden numbered items (Tag N from 1,
    // QAction::data empty), a separator when there is one, then the settings item.
    void ConstruireMenuBasesRecentes(TItemsBasesRecentes& AItems, QMenu* AParent);
    // Captions and visibility from the stored list; entries whose file is gone are dropped
    // from the store and the others move up.
    void ActualiserMenuBasesRecentes(TItemsBasesRecentes& AItems);
    // The same for several lists at once: the store is read and each file checked once.
    void ActualiserMenusBasesRecentes(std::initializer_list<TItemsBasesRecentes*> AListes);

    // The path an item stands for; empty for the separator and the settings item.
    static QString CheminItem(const QAction& AItem);

    TSourceBasesRecentes& Source() { return FSource; }
    // The dialog that sets the number, shown modally.
    void Parametrer();

private:
    TSourceBasesRecentes FSource;
};

} // namespace orv
