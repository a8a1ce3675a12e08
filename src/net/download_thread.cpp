/*
 * Runs downloads side by side on one thread that drives a libcurl multi handle. Other threads only
 * queue a job or set its cancelled flag and then wake the loop in run(); the list of running
 * transfers belongs to the loop alone and needs no lock. A job passes from m_incoming through
 * startIncoming() to the running list, and leaves it through finishCompleted() or, when cancelled,
 * without a call of done().
 */
#include "net/download_thread.h"

#include "net/http_transfer.h"

#include <QCoreApplication>

#include <algorithm>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace Http {

namespace {

class Worker
{
public:
    Worker();
    ~Worker();

    void post(std::shared_ptr<DownloadJob> job);
    void wake();
    // Ends the thread at once, dropping the requests it runs; later posts are dropped too.
    void stop();

private:
    // Keeps a job together with the transfer that owns its curl handle; remove() is the way out of
    // the list.
    struct Running
    {
        std::shared_ptr<DownloadJob> job;
        std::unique_ptr<Transfer> transfer;
    };
    using RunningList = std::list<Running>;

    void run();
    void startIncoming(RunningList &running);
    void finishCompleted(RunningList &running);
    RunningList::iterator remove(RunningList &running, RunningList::iterator it);

    CURLM *m_multi = nullptr;
    std::thread m_thread;
    std::mutex m_mutex; // guards what follows
    std::vector<std::shared_ptr<DownloadJob>> m_incoming;
    bool m_stopped = false;
};

// Stopped when the application ends (its post routines run before its objects are gone), at the latest
// when the program exits.
Worker &worker()
{
    static Worker instance;
    return instance;
}

Worker::Worker()
{
    Transfer::initLibrary();
    m_multi = curl_multi_init();
    if (!m_multi) {
        // Without a multi handle no thread is started. Counting as stopped makes post(), wake()
        // and stop() return early, so nothing uses the null handle or joins a thread that does not
        // exist.
        m_stopped = true;
        return;
    }
    // Started in the constructor's body because m_thread is declared before the mutex and the
    // queue, which run() uses at once.
    m_thread = std::thread([this] { run(); });
    qAddPostRoutine([] { worker().stop(); });
}

Worker::~Worker()
{
    stop();
    if (m_multi)
        curl_multi_cleanup(m_multi);
}

void Worker::post(std::shared_ptr<DownloadJob> job)
{
    const std::lock_guard lock(m_mutex);
    if (m_stopped)
        return;
    m_incoming.push_back(std::move(job));
    // Interrupts curl_multi_poll(), so the job does not wait for the poll to time out. libcurl
    // allows this call from another thread.
    curl_multi_wakeup(m_multi);
}

void Worker::wake()
{
    const std::lock_guard lock(m_mutex);
    if (!m_stopped)
        curl_multi_wakeup(m_multi);
}

// Reached from the post routine and again from the destructor; the second call finds m_stopped set
// and returns. The lock is released before join(), since run() needs it to see m_stopped and would
// otherwise never end.
void Worker::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopped)
            return;
        m_stopped = true;
        curl_multi_wakeup(m_multi);
    }
    m_thread.join();
}

// Each round starts what was posted, drops what was cancelled, moves every transfer on and hands over what
// completed, then sleeps until a socket, a timer of libcurl's or a wake-up (post, cancel, stop) calls.
void Worker::run()
{
    RunningList running;
    for (;;) {
        {
            const std::lock_guard lock(m_mutex);
            if (m_stopped)
                break;
        }
        startIncoming(running);
        // Comes after startIncoming(), so a job cancelled while still queued is removed before
        // curl_multi_perform() moves it.
        for (auto it = running.begin(); it != running.end();)
            it = it->job->cancelled ? remove(running, it) : std::next(it);
        int active = 0;
        curl_multi_perform(m_multi, &active);
        finishCompleted(running);
        // Sleeps at most 1000 ms. A wake-up sent before the poll begins is not lost: it makes the
        // poll return at once.
        curl_multi_poll(m_multi, nullptr, 0, 1000, nullptr);
    }
    while (!running.empty())
        remove(running, running.begin());
}

void Worker::startIncoming(RunningList &running)
{
    std::vector<std::shared_ptr<DownloadJob>> incoming;
    {
        const std::lock_guard lock(m_mutex);
        // The swap empties the queue under the lock; the transfers are set up outside it, so
        // post() is not held up meanwhile.
        incoming.swap(m_incoming);
    }
    for (std::shared_ptr<DownloadJob> &job : incoming) {
        auto transfer = std::make_unique<Transfer>(job->url, job->maxBytes);
        // A request that cannot be started is reported like a failed one, with an empty body.
        if (!transfer->handle() || curl_multi_add_handle(m_multi, transfer->handle()) != CURLM_OK) {
            if (!job->cancelled)
                job->done(QByteArray());
            continue;
        }
        running.push_back({std::move(job), std::move(transfer)});
    }
}

void Worker::finishCompleted(RunningList &running)
{
    int queued = 0;
    while (const CURLMsg *message = curl_multi_info_read(m_multi, &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        // Handle and result are copied first, because the message is no longer valid once remove()
        // takes the handle out of the multi handle.
        const CURL *handle = message->easy_handle;
        const CURLcode result = message->data.result;
        const auto it = std::find_if(running.begin(), running.end(),
                                     [&](const Running &r) { return r.transfer->handle() == handle; });
        if (it == running.end())
            continue;
        const long status = it->transfer->status(result);
        // Status 0 stands for a request that did not complete and gives an empty body; a completed
        // 404 still delivers its body.
        if (!it->job->cancelled)
            it->job->done(status ? it->transfer->body() : QByteArray());
        remove(running, it);
    }
}

Worker::RunningList::iterator Worker::remove(RunningList &running, RunningList::iterator it)
{
    // The handle must leave the multi handle before erase() destroys the transfer that owns it.
    curl_multi_remove_handle(m_multi, it->transfer->handle());
    return running.erase(it);
}

} // namespace

namespace DownloadThread {

void post(std::shared_ptr<DownloadJob> job) { worker().post(std::move(job)); }

void cancel(const std::shared_ptr<DownloadJob> &job)
{
    // Set before the wake-up, so the woken loop already sees it.
    job->cancelled = true;
    worker().wake();
}

} // namespace DownloadThread

} // namespace Http
