#pragma once
// TFabriqueImagesPages: the PNG pictures of a report's recorded pages, drawn and encoded on a
// pool of threads and handed back in the order the pages were given, on the thread that gave
// them, by threads of its own (std::thread: the hand-over is seen by ThreadSanitizer, which
// does not see into Qt's pool). Encoding a page costs far more than recording it and the pages are independent, so a
// mailing of many pages runs on every core; at most Avance() pages are in the threads' hands or
// waiting to be handed back, which bounds the memory the pictures take (each a few megabytes
// while drawn). Each page is copied when given (a recording costs little to copy beside its
// encoding), so that its report may free or remake its pages while the threads draw: the
// layout of the next pages goes on meanwhile. Documents made on the calling thread (a PDF) can
// be queued among the pages, so that everything is handed back in the order it was given.
//
//   TFabriqueImagesPages fabrique(TypeLimitesImagesPages{.NombreFils = 8});
//   for (int32_t n = 1; n <= rapport.NumeroDernierePage(); ++n)
//       fabrique.Ajouter(rapport.GetPage(n), rapport.TailleImagePage(uint32_t(n)),
//                        [&](QByteArray APng) { images.push_back(std::move(APng)); });
//   rapport.LibererPages();              // the threads draw their copies
//   fabrique.AjouterFait(pdf, [&](QByteArray APdf) { pieces.push_back(std::move(APdf)); });
//   fabrique.Terminer();                 // every picture handed back in page order, then the PDF
//
// A failure to encode a page is raised by the Ajouter or Terminer that hands it back; the pages
// after it are dropped.
//
// Threads: one calling thread (the user interface's); the pictures are made on the pool's.

#include <QByteArray>
#include <QSize>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace orv {

class TPageEnregistree;

// How many threads make the page pictures and how far ahead of the one handed back.
struct TypeLimitesImagesPages
{
    // Threads drawing and encoding; 0: one per core of the machine.
    int32_t NombreFils = 0;
    // Pages given out and not yet handed back, at most; 0: eight times the threads, so that the
    // threads still have pages to draw while the calling thread lays out the next step (a page
    // out holds its recording and, once drawn, its PNG: some hundred kilobytes).
    int32_t PagesDAvance = 0;
    // A mailing sent as its pages are made: the mails (one resource's pages each) being made or
    // waiting for the session, at most; 0: as many as the threads.
    int32_t CourrielsDAvance = 0;

    int32_t Fils() const;
    int32_t Avance() const;
    int32_t AvanceCourriels() const;
};

class TFabriqueImagesPages
{
public:
    using TReception = std::function<void(QByteArray)>;

    explicit TFabriqueImagesPages(const TypeLimitesImagesPages& ALimites = {});
    // Waits for the pictures under way; those not handed back are dropped.
    ~TFabriqueImagesPages();
    TFabriqueImagesPages(const TFabriqueImagesPages&) = delete;
    TFabriqueImagesPages& operator=(const TFabriqueImagesPages&) = delete;

    // Gives a copy of the page out, drawn on a white picture of ATaille; ARecevoir gets its PNG
    // (empty for no page) once the pages given before it have been handed back. With Avance()
    // pages out, the oldest is waited for and handed back first.
    void Ajouter(const TPageEnregistree* APage, QSize ATaille, TReception ARecevoir);
    // Queues bytes already made: ARecevoir gets them once everything given before is handed back.
    void AjouterFait(QByteArray AOctets, TReception ARecevoir);
    // Hands back every page given out, in order.
    void Terminer();
    // Hands back the oldest given out (waiting for it); false when nothing is out.
    bool RendreUn();

private:
    // A page given out: its picture once a thread made it, or the failure. The thread lets go
    // of it before telling it done, so that it is always freed on the calling thread.
    struct TTravail
    {
        std::unique_ptr<const TPageEnregistree> Page;
        QSize Taille;
        QByteArray Png;
        std::exception_ptr Erreur;
        // Set once the picture or the failure is stored (released with them).
        std::atomic<bool> Fait = false;
    };
    struct TDonne
    {
        std::shared_ptr<TTravail> Travail;
        TReception Recevoir;
    };

    // What the calling thread and the threads share, under Verrou: the pages no thread has taken
    // yet, the stop, and each page's result. On the heap, held by every thread.
    struct TPartage
    {
        std::mutex Verrou;
        std::condition_variable ATravailler;
        std::condition_variable Fait;
        std::deque<std::shared_ptr<TTravail>> AFaire;
        bool Arret = false;
    };

    void RendreLePlusAncien();
    static void Travailler(const std::shared_ptr<TPartage>& APartage);

    int32_t FNombreFils;
    int32_t FAvance;
    // The pages given out, oldest first: the calling thread's alone.
    std::deque<TDonne> FDonnes;
    std::shared_ptr<TPartage> FPartage;
    std::vector<std::thread> FFils;
};

} // namespace orv
