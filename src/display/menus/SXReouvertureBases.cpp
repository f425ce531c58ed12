/*
 * Builds the numbered menu items for the recently opened bases and fills them from a stored list
 * read and written through the functions of FSource. A menu is first constructed with hidden
 * items, then a refresh reads each stored path, checks that its file is reachable and gives the
 * valid ones consecutive places. Entries that fail the check are squeezed out of the store in the
 * same pass. The reachability check consults the mount table first, so that a path on a network
 * file system goes through a timed worker thread while a local one is tested directly.
 */
#include "display/menus/SXReouvertureBases.h"

#include "core/fichiers/RegistreApplication.h"
#include "display/menus/FicheNombreBases.h"
#include "display/menus/Messages.h"
#include "display/menus/TableItemsMenus.h"
#include "platform/rtl/Possede.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QVariant>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace orv {

namespace {

// The default Lire and Ecrire both build their key here, so number 3 is read from and written to
// "Base 3".
QString NomValeurBase(int32_t ANumero)
{
    return QStringLiteral("Base %1").arg(ANumero);
}

// File systems whose answer may take the network's time.
bool TypeSystemeFichiersReseau(const QByteArray& AType)
{
    // The comparison is exact, so a type absent from this list counts as local and its files are
    // checked without a time limit.
    static const char* const KTypes[] = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "sshfs", "9p",
                                         "afs", "ceph", "glusterfs", "fuse.glusterfs", "davfs", "fuse.davfs2"};
    for (const char* t : KTypes)
        if (AType == t)
            return true;
    return false;
}

} // namespace

bool CheminSurMontageReseau(const QString& AChemin, const QByteArray& ATableMontages)
{
    // absoluteFilePath works on the text of the path and leaves symbolic links unresolved;
    // resolving them would mean querying the file system.
    const QByteArray chemin = QFileInfo(AChemin).absoluteFilePath().toUtf8();
    qsizetype meilleur = -1;
    bool reseau = false;
    for (const QByteArray& ligne : ATableMontages.split('\n')) {
        const QList<QByteArray> champs = ligne.split(' ');
        // Device, mount point and type are needed; the empty piece after the final line break has
        // a single field and is skipped here.
        if (champs.size() < 3)
            continue;
        // The kernel writes blanks in mount points as "\040".
        const QByteArray point = QByteArray(champs[1]).replace("\\040", " ");
        // The character after the mount point must be a slash: "/mnt/nas" holds "/mnt/nas/a" but
        // not "/mnt/nas2/a". The root is tested apart because its own slash is already the last
        // character.
        const bool contient = chemin == point || point == "/" ||
                              (chemin.startsWith(point) && chemin.size() > point.size() && chemin.at(point.size()) == '/');
        // For "/mnt/nas/a", the root gives length 1 and then "/mnt/nas" gives 8, so the type of
        // the latter decides whatever the order of the lines.
        if (contient && point.size() > meilleur) {
            meilleur = point.size();
            reseau = TypeSystemeFichiersReseau(champs[2]);
        }
    }
    return reseau;
}

bool ExisteAvantDelai(const QString& ANom, int ADelaiMs, std::function<bool(const QString&)> AExiste)
{
    // A dead server can leave a stat waiting for minutes: the check runs on a worker of its own,
    // which is left to finish alone when it is late.
    auto promesse = std::make_shared<std::promise<bool>>();
    // The worker shares ownership of the promise, so a late answer still has somewhere to go after
    // this function has returned. The future of a plain promise does not block when destroyed,
    // unlike one obtained from std::async, which would bring the wait back.
    std::future<bool> reponse = promesse->get_future();
    std::thread([promesse, ANom, existe = std::move(AExiste)] { promesse->set_value(existe(ANom)); }).detach();
    // Late counts as present because the refresh erases from the store the entries answered false;
    // a slow server must not cost the user an entry.
    if (reponse.wait_for(std::chrono::milliseconds(ADelaiMs)) != std::future_status::ready)
        return true;
    return reponse.get();
}

QByteArray LireTableMontages()
{
    // Read as text: nothing here touches the mounts themselves, which may hang.
    QFile montages(QStringLiteral("/proc/self/mounts"));
    // An unreadable table gives an empty text, with which every path is treated as local.
    return montages.open(QIODevice::ReadOnly) ? montages.readAll() : QByteArray();
}

bool BaseRecenteAccessible(const QString& ANom, const QByteArray& ATableMontages, int ADelaiReseauMs)
{
    // Only network paths pay for a thread; the direct test here has no time limit.
    if (!CheminSurMontageReseau(ANom, ATableMontages))
        return QFileInfo::exists(ANom);
    return ExisteAvantDelai(ANom, ADelaiReseauMs, [](const QString& ANomFichier) { return QFileInfo::exists(ANomFichier); });
}

bool BaseRecenteAccessible(const QString& ANom, int ADelaiReseauMs)
{
    return BaseRecenteAccessible(ANom, LireTableMontages(), ADelaiReseauMs);
}

TReouvertureBases::TReouvertureBases(TSourceBasesRecentes ASource) : FSource(std::move(ASource))
{
    // Each function left empty receives its default here, which is why the other methods call them
    // without testing them first.
    if (!FSource.Nombre)
        FSource.Nombre = [] { return NombreBasesMemorisees(); };
    if (!FSource.DefinirNombre)
        FSource.DefinirNombre = [](int32_t ANombre) {
            DefinirNombreBasesMemorisees(ANombre);
            EcrireNombreBasesMemorisees();
        };
    if (!FSource.Lire)
        FSource.Lire = [](int32_t ANumero) { return LireValeurSession(NomValeurBase(ANumero)); };
    if (!FSource.Ecrire)
        FSource.Ecrire = [](int32_t ANumero, const QString& AValeur) { EcrireValeurSession(NomValeurBase(ANumero), AValeur); };
    if (!FSource.Accessible) {
        // One reading of the mount table serves the entries of a refresh and of the next ones.
        struct TTableMontagesLue
        {
            QByteArray Texte;
            QElapsedTimer Age;
        };
        auto table = std::make_shared<TTableMontagesLue>();
        // The limits are copied now, so changing Source().Limites later has no effect on this
        // default check. The table is held by a shared pointer, so copies of the function use the
        // same reading.
        const TLimitesBasesRecentes limites = FSource.Limites;
        FSource.Accessible = [limites, table](const QString& ANom) {
            // The timer is invalid until the first call, which forces a first reading. With the
            // default of 2000 ms, a table 2000 ms old is still used and one of 2001 ms is read
            // again.
            if (!table->Age.isValid() || table->Age.elapsed() > limites.FraicheurTableMontagesMs) {
                table->Texte = LireTableMontages();
                table->Age.start();
            }
            return BaseRecenteAccessible(ANom, table->Texte, limites.DelaiReseauMs);
        };
    }
}

QString TReouvertureBases::CheminItem(const QAction& AItem)
{
    return AItem.data().toString();
}

void TReouvertureBases::ConstruireMenuBasesRecentes(TItemsBasesRecentes& AItems, QMenu* AParent)
{
    // The places are filled without gaps, so the first null one ends the former list. Items
    // already destroyed with their menu read as null through QPointer and are not freed twice.
    for (QPointer<QAction>& item : AItems) {
        if (item.isNull())
            break;
        // The item leaves its parent menu as it is freed.
        const Possede<QAction> ancien(item.data());
        item.clear();
    }
    for (QPointer<QAction>& item : AItems)
        item.clear();
    if (!AParent)
        return;
    // With 3 bases the items take places 0 to 2, the separator 3 and the settings item 4; with
    // none, the settings item takes place 0. Twenty bases fill all 22 places.
    int place = 0;
    const int32_t nombre = std::clamp(FSource.Nombre(), 0, NombreMaxBasesMemorisees);
    for (int32_t n = 1; n <= nombre; ++n) {
        auto* item = new QAction(AParent);
        item->setVisible(false);
        item->setProperty(ProprieteTagItem, n);
        // The item is also the connection's context, so the connection goes with it. The lambda
        // keeps this, so this object must outlive the items. The callback is tested at the click
        // and may be assigned after the menu is built.
        QObject::connect(item, &QAction::triggered, item, [this, item] {
            if (OnClickItemNumerote)
                OnClickItemNumerote(item);
        });
        AParent->addAction(item);
        AItems[place++] = item;
    }
    if (nombre > 0) {
        auto* separateur = new QAction(AParent);
        separateur->setSeparator(true);
        AParent->addAction(separateur);
        AItems[place++] = separateur;
    }
    auto* parametrage = new QAction(LoadResString(SXReouvertureBases_RS_Parametrage) + QStringLiteral("..."), AParent);
    QObject::connect(parametrage, &QAction::triggered, parametrage, [this] {
        if (OnParametrer)
            OnParametrer();
        else
            Parametrer();
    });
    AParent->addAction(parametrage);
    AItems[place] = parametrage;
}

void TReouvertureBases::ActualiserMenuBasesRecentes(TItemsBasesRecentes& AItems)
{
    ActualiserMenusBasesRecentes({&AItems});
}

void TReouvertureBases::ActualiserMenusBasesRecentes(std::initializer_list<TItemsBasesRecentes*> AListes)
{
    const int32_t nombre = std::clamp(FSource.Nombre(), 0, NombreMaxBasesMemorisees);
    // Items beyond the built ones (the number changed without a rebuild) are skipped.
    const auto item = [](TItemsBasesRecentes& AItems, int32_t ANumero) -> QAction* {
        // Number n sits at index n - 1; a null result also covers an item that has been destroyed.
        return ANumero >= 1 && ANumero <= NombrePlacesBasesRecentes ? AItems[size_t(ANumero - 1)].data() : nullptr;
    };
    // The store is read and each file checked once for all the lists.
    int32_t p = 1;
    bool compacter = false;
    std::vector<QString> valides;
    for (int32_t n = 1; n <= nombre; ++n) {
        const QString chemin = FSource.Lire(n);
        if (!chemin.isEmpty() && chemin != QStringLiteral(" ") && FSource.Accessible(chemin)) {
            // Numbers line up while more than nine bases are remembered.
            const QString modele = nombre > 9 && p <= 9 ? QStringLiteral(" %1:  %2") : QStringLiteral("%1:  %2");
            for (TItemsBasesRecentes* liste : AListes)
                if (QAction* a = item(*liste, p)) {
                    // The number is substituted before the path, so a "%1" inside a file name is
                    // not taken for a placeholder.
                    a->setText(modele.arg(p).arg(chemin));
                    a->setData(chemin);
                    a->setVisible(true);
                }
            valides.push_back(chemin);
            ++p;
        } else {
            // Since p is at most n, hiding item n cannot hide a place already filled in this pass.
            for (TItemsBasesRecentes* liste : AListes)
                if (QAction* a = item(*liste, n))
                    a->setVisible(false);
            // An empty value asks for no rewriting; any other value that was not kept does.
            if (!chemin.isEmpty())
                compacter = true;
        }
    }
    if (!compacter)
        return;
    // The paths are those the items keep, whatever their captions read.
    TItemsBasesRecentes* premiere = AListes.size() > 0 ? *AListes.begin() : nullptr;
    // Places below p receive the kept paths in order and the rest are blanked. In the example
    // above, "Base 2" takes the third path and "Base 3" a single space, while item 3 is hidden and
    // loses its path.
    for (int32_t n = 1; n <= nombre; ++n) {
        if (n < p) {
            QAction* a = premiere ? item(*premiere, n) : nullptr;
            // The paths collected in this pass stand in when there is no list or its item n does
            // not exist.
            FSource.Ecrire(n, a ? CheminItem(*a) : valides[size_t(n - 1)]);
            continue;
        }
        FSource.Ecrire(n, QStringLiteral(" "));
        for (TItemsBasesRecentes* liste : AListes)
            if (QAction* a = item(*liste, n)) {
                a->setVisible(false);
                a->setText(QString());
                a->setData(QVariant());
            }
    }
}

void TReouvertureBases::Parametrer()
{
    TFicheNombreBases::Parametrer(FSource, OnReconstruire);
}

} // namespace orv
