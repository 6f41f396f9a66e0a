package com.zu.game.reefrun;

import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

/** The way onto the engine's thread, which is the only one that may enter the game. */
final class EngineThread {
    private static final Queue<Runnable> tasks = new ConcurrentLinkedQueue<>();
    private static boolean running;

    private EngineThread() {}

    /** Once this has returned from stopping, no thread touches the engine again. */
    static synchronized void setRunning(boolean isRunning) {
        running = isRunning;
        tasks.clear();
    }

    static synchronized void post(Runnable task) {
        if (!running) return;
        tasks.add(task);
        Desktop.wakeEngineThread();
    }

    static void runNext() {
        Runnable task = tasks.poll();
        if (task != null) task.run();
    }
}
